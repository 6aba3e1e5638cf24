# qem_plugin(<name> SOURCES <files...>)
#
# A plug-in is built twice from one set of objects:
#   <name>-objects  an object library that tests link in-process;
#   <name>          the loadable module build/lib/<name>.so (<name>.dll on Windows), without
#                   the lib prefix.
# The module exports only what the code marks with QEM_EXPORT (its one entry): on ELF
# everything else is compiled with hidden visibility, and -fno-gnu-unique keeps g++ from
# emitting unique symbols that would pin the module in memory, so that dlclose really
# unloads it; a Windows DLL exports only what is marked __declspec(dllexport). On ELF the
# module's constructor and destructor call DllMain (platform/linux/dllentry.cpp); on Windows
# the loader does, for every reason.
function(qem_plugin name)
  cmake_parse_arguments(PLUGIN "" "" "SOURCES" ${ARGN})
  add_library(${name}-objects OBJECT ${PLUGIN_SOURCES})
  target_link_libraries(${name}-objects PUBLIC qem lumo)
  target_include_directories(${name}-objects PUBLIC ${PROJECT_SOURCE_DIR})
  set_target_properties(${name}-objects PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  set(gnuelf $<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<PLATFORM_ID:Windows>>>)
  target_compile_options(${name}-objects PRIVATE $<${gnuelf}:-fno-gnu-unique>)

  if(WIN32)
    add_library(${name} MODULE $<TARGET_OBJECTS:${name}-objects>)
  else()
    add_library(${name} MODULE
      $<TARGET_OBJECTS:${name}-objects> ${PROJECT_SOURCE_DIR}/host/platform/linux/dllentry.cpp)
    # Every symbol the module needs must come from the host libraries it links.
    target_link_options(${name} PRIVATE -Wl,-z,defs)
  endif()
  target_link_libraries(${name} PRIVATE qem lumo)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/host)
  set_target_properties(${name} PROPERTIES
    PREFIX "" CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_compile_options(${name} PRIVATE $<${gnuelf}:-fno-gnu-unique>)
endfunction()
