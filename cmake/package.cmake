# Installing and packing what a user runs: the two plug-ins, the host libraries, the player,
# the default catalogue with its sample content, the demo script and a short text on how to run
# them (README.txt). cmake --install puts them under bin/, lib/ and share/qem/ (the player finds
# the plug-ins in its ../lib and the content in its ../share/qem); cpack packs the same as a
# tar.gz on Linux and, for Windows, as a zip.
install(TARGETS qem-player qem lumo qem-dossier qem-panorama
  RUNTIME DESTINATION bin COMPONENT runtime
  LIBRARY DESTINATION lib COMPONENT runtime
  ARCHIVE DESTINATION lib/import COMPONENT development EXCLUDE_FROM_ALL)
if(WIN32)
  set(QEM_HOWTO windows-howto.txt)
  set(QEM_DEMO_FOLDER .)
  set(QEM_DEMO_COMMAND "bin\\qem-player.exe demo.play")
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x64)
else()
  set(QEM_HOWTO linux-howto.txt)
  set(QEM_DEMO_FOLDER share/qem)
  set(QEM_DEMO_COMMAND "bin/qem-player share/qem/demo.play")
  # The installed player and plug-ins find the host libraries beside them, in ../lib.
  set_target_properties(qem-player PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
  set_target_properties(qem qem-dossier qem-panorama PROPERTIES INSTALL_RPATH "$ORIGIN")
  set(CPACK_GENERATOR TGZ)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/cmake/${QEM_HOWTO} DESTINATION . RENAME README.txt
  COMPONENT runtime)
# The default catalogue and its sample content, which the player finds in its ../share/qem
# (player/CMakeLists.txt puts them in the build's share/qem).
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/qem/ DESTINATION share/qem COMPONENT runtime)

# The demo as the package holds it: its comments name the package's own command and guide
# instead of the source tree's (make run, build/bin/..., player/README.md). Every line stays
# where it was, so that it plays to the demo's trace.
set(demo_source ${PROJECT_SOURCE_DIR}/player/demo.play)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${demo_source})
file(READ ${demo_source} demo)
foreach(change IN ITEMS
    "what `make run` plays (build/bin/qem-player player/demo.play)|run it in this folder with ${QEM_DEMO_COMMAND}"
    "See player/README.md.|See README.txt.")
  string(REPLACE "|" ";" change "${change}")
  list(GET change 0 from)
  list(GET change 1 to)
  string(FIND "${demo}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "player/demo.play no longer says '${from}': mend cmake/package.cmake")
  endif()
  string(REPLACE "${from}" "${to}" demo "${demo}")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/packaged/demo.play "${demo}")
install(FILES ${CMAKE_BINARY_DIR}/packaged/demo.play DESTINATION ${QEM_DEMO_FOLDER}
  COMPONENT runtime)

set(CPACK_PACKAGE_NAME qem-plugins)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
