# cmake -DBUILD=folder -DWINE=wine-or-empty -DWINERUN=winerun.exe-or-empty -P package.cmake
#
# The package a user takes: cpack packs the build (a zip for Windows, a tar.gz on Linux),
# the package holds exactly the player, the host libraries, the two plug-ins, the default
# catalogue with the sample content the build put beside its player, the demo script and the
# text on how to run them, the demo's comments speak of the package and not of the source
# tree, and the unpacked player runs the demo with the plug-ins and the content it finds
# beside it.
cmake_policy(VERSION 3.25)
set(work ${BUILD}/package-test)
file(REMOVE_RECURSE ${work})
execute_process(COMMAND cpack -B ${work} WORKING_DIRECTORY ${BUILD} OUTPUT_QUIET
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed")
endif()
file(GLOB packed ${work}/*.zip ${work}/*.tar.gz)
list(LENGTH packed count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${work}, found '${packed}'")
endif()
file(ARCHIVE_EXTRACT INPUT ${packed} DESTINATION ${work}/unpacked)
file(GLOB_RECURSE files RELATIVE ${work}/unpacked ${work}/unpacked/*)
list(TRANSFORM files REPLACE "^[^/]+/(.*)$" "\\1")  # without the package's own top folder
list(SORT files)
if(WINE)
  set(expected README.txt bin/lumo.dll bin/qem-player.exe bin/qem.dll demo.play
    lib/qem-dossier.dll lib/qem-panorama.dll)
  set(demo demo.play)
  set(player bin/qem-player.exe)
else()
  set(expected README.txt bin/qem-player lib/libqem.so lib/liblumo.so lib/qem-dossier.so
    lib/qem-panorama.so share/qem/demo.play)
  set(demo share/qem/demo.play)
  set(player bin/qem-player)
endif()
# The default catalogue and its content, in share/qem beside bin/ on both platforms.
file(GLOB_RECURSE content RELATIVE ${BUILD} ${BUILD}/share/qem/*)
if(NOT "share/qem/catalog.txt" IN_LIST content OR NOT content MATCHES "share/qem/content/")
  message(FATAL_ERROR "the build has no default catalogue and content in ${BUILD}/share/qem")
endif()
list(APPEND expected ${content})
list(SORT expected)
if(NOT files STREQUAL expected)
  message(FATAL_ERROR "the package holds\n  ${files}\nnot\n  ${expected}")
endif()

file(GLOB top ${work}/unpacked/*)
file(READ ${top}/${demo} comments)
string(REGEX MATCHALL "(^|\n)#[^\n]*" comments "${comments}")
foreach(wrong IN ITEMS "make run" "build/bin" "player/README.md")
  if(comments MATCHES "${wrong}")
    message(FATAL_ERROR "the packed ${demo} speaks of ${wrong}, which the package does not hold")
  endif()
endforeach()
# bin/qem-player share/qem/demo.play, or bin\qem-player.exe demo.play
if(NOT comments MATCHES "README\\.txt" OR NOT comments MATCHES "bin.qem-player(\\.exe)? ${demo}")
  message(FATAL_ERROR "the packed ${demo} does not say how to run it in the package:\n${comments}")
endif()
execute_process(COMMAND ${WINE} ${WINERUN} ${top}/${player} --frames 2 ${top}/${demo}
  WORKING_DIRECTORY ${top} OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT err MATCHES "Loading \\(qem\\) dossier \n.*Loading \\(qem\\) panorama \n")
  message(FATAL_ERROR "the unpacked player did not run the demo (status ${status}):\n${err}")
endif()
file(REMOVE_RECURSE ${work})
