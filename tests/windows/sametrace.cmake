# cmake -DLINUXPLAYER=player -DWINE=wine -DWINERUN=winerun.exe -DWINDOWSPLAYER=player.exe
#       -DSCRIPT=file -DOPTIONS="..." -DDISPLAYMODE=withdevice|nodisplay -DOUT=prefix
#       -P sametrace.cmake
#
# The Linux player and the Windows player under wine run the same script with the same
# options; their traces must be the same, byte for byte, and so must their SVG snapshots of
# the last frame. withdevice runs the Windows player
# on the display it is given (it makes a real Direct3D 9 device, and says nothing about it);
# nodisplay runs it without one, and it says so once on standard error and runs on. Both
# players are asked for the last frame as a picture (--png): with a device the Windows player
# draws every frame and writes a PNG, and the trace is the same all the same; without one,
# like the Linux player, it writes the SVG sketch.
if(NOT EXISTS ${LINUXPLAYER})
  message(FATAL_ERROR "no Linux player at ${LINUXPLAYER}: build it first (make build)")
endif()
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
get_filename_component(folder ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})

file(REMOVE_RECURSE ${OUT}.linux.pictures ${OUT}.windows.pictures)
execute_process(COMMAND ${LINUXPLAYER} ${options} --trace ${OUT}.linux.jsonl
                        --snapshot ${OUT}.linux.svg --png ${OUT}.linux.pictures ${SCRIPT}
  OUTPUT_QUIET ERROR_VARIABLE linuxerr RESULT_VARIABLE linuxstatus)
if(DISPLAYMODE STREQUAL "nodisplay")
  set(run ${CMAKE_COMMAND} -E env --unset=DISPLAY ${WINE} ${WINERUN})
elseif(NOT DEFINED ENV{DISPLAY})
  message(FATAL_ERROR "no DISPLAY: a real device needs one (make test-windows runs Xvfb)")
else()
  set(run ${WINE} ${WINERUN})
endif()
execute_process(COMMAND ${run} ${WINDOWSPLAYER} ${options} --trace ${OUT}.windows.jsonl
                        --snapshot ${OUT}.windows.svg --png ${OUT}.windows.pictures ${SCRIPT}
  OUTPUT_QUIET ERROR_VARIABLE windowserr RESULT_VARIABLE windowsstatus)

if(NOT linuxstatus EQUAL 0 OR NOT windowsstatus EQUAL 0)
  message(FATAL_ERROR "exit status: Linux ${linuxstatus}, Windows ${windowsstatus}\n"
    "Linux:\n${linuxerr}\nWindows:\n${windowserr}")
endif()
string(REGEX MATCHALL "running without a Direct3D device" told "${windowserr}")
list(LENGTH told times)
if(DISPLAYMODE STREQUAL "nodisplay" AND NOT times EQUAL 1)
  message(FATAL_ERROR "without a display the player should say so once, not ${times} times:\n"
    "${windowserr}")
elseif(DISPLAYMODE STREQUAL "withdevice" AND NOT times EQUAL 0)
  message(FATAL_ERROR "the player made no device on DISPLAY=$ENV{DISPLAY}:\n${windowserr}")
endif()

if(DISPLAYMODE STREQUAL "nodisplay")
  set(drawn ${OUT}.windows.pictures/last.svg)
else()
  set(drawn ${OUT}.windows.pictures/last.png)
endif()
foreach(picture IN ITEMS ${OUT}.linux.pictures/last.svg ${drawn})
  if(NOT EXISTS ${picture})
    message(FATAL_ERROR "no picture of the last frame: ${picture}")
  endif()
endforeach()

foreach(kind IN ITEMS jsonl svg)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}.linux.${kind} ${OUT}.windows.${kind}
    RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "they differ: ${OUT}.linux.${kind} ${OUT}.windows.${kind}")
  endif()
  file(SIZE ${OUT}.linux.${kind} size)
  message(STATUS "the same ${kind}, ${size} bytes")
endforeach()
