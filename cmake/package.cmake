# Installing and packing what a user runs: the two plug-ins, the host libraries, the player,
# the demo script. cmake --install puts them under bin/ and lib/ (the player finds the
# plug-ins in its ../lib); cpack packs the same as a tar.gz on Linux and, for Windows, as a
# zip with a short text on how to run it.
install(TARGETS qem-player qem lumo qem-dossier qem-panorama
  RUNTIME DESTINATION bin COMPONENT runtime
  LIBRARY DESTINATION lib COMPONENT runtime
  ARCHIVE DESTINATION lib/import COMPONENT development EXCLUDE_FROM_ALL)
if(WIN32)
  install(FILES ${PROJECT_SOURCE_DIR}/player/demo.play DESTINATION . COMPONENT runtime)
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/windows-howto.txt DESTINATION . RENAME README.txt
    COMPONENT runtime)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x64)
else()
  install(FILES ${PROJECT_SOURCE_DIR}/player/demo.play DESTINATION share/qem COMPONENT runtime)
  # The installed player and plug-ins find the host libraries beside them, in ../lib.
  set_target_properties(qem-player PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
  set_target_properties(qem qem-dossier qem-panorama PROPERTIES INSTALL_RPATH "$ORIGIN")
  set(CPACK_GENERATOR TGZ)
endif()

set(CPACK_PACKAGE_NAME qem-plugins)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
