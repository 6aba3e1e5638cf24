# qem_plugin(<name> SOURCES <files...>)
#
# A plug-in is built twice from one set of objects:
#   <name>-objects  an object library that tests link in-process;
#   <name>          the loadable module build/lib/<name>.so, without the lib prefix.
# Both are compiled with hidden visibility, so the module exports only what the code marks
# with QEM_EXPORT (its one entry). -fno-gnu-unique keeps g++ from emitting unique symbols
# that would pin the module in memory, so that dlclose really unloads it.
function(qem_plugin name)
  cmake_parse_arguments(PLUGIN "" "" "SOURCES" ${ARGN})
  add_library(${name}-objects OBJECT ${PLUGIN_SOURCES})
  target_link_libraries(${name}-objects PUBLIC qem lumo)
  target_include_directories(${name}-objects PUBLIC ${PROJECT_SOURCE_DIR})
  set_target_properties(${name}-objects PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name}-objects PRIVATE -fno-gnu-unique)
  endif()

  add_library(${name} MODULE
    $<TARGET_OBJECTS:${name}-objects> ${PROJECT_SOURCE_DIR}/host/platform/dllentry.cpp)
  target_link_libraries(${name} PRIVATE qem lumo)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/host)
  set_target_properties(${name} PROPERTIES
    PREFIX "" CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -fno-gnu-unique)
  endif()
  # Every symbol the module needs must come from the host libraries it links.
  target_link_options(${name} PRIVATE -Wl,-z,defs)
endfunction()
