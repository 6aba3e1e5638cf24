# cmake -DWINE=wine -DWINERUN=winerun.exe -DOUT=folder -P winerun.cmake
#
# winerun hands on its child's exit status, failures included: a runner that lost it would
# let every failing Windows test pass. Its child is named by a plain path and by one with a
# blank (quoted on the command line that wine makes), and a child that cannot be started or
# a missing one is an error of its own.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY "${OUT}/with blank")
file(COPY_FILE ${WINERUN} "${OUT}/with blank/inner.exe")

# status, then the arguments after winerun
set(cases
  "3|cmd|/c|exit 3"
  "0|cmd|/c|exit 0"
  "5|${OUT}/with blank/inner.exe|cmd|/c|exit 5"
  "127|${OUT}/nowhere.exe"
  "2")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" words "${case}")
  list(POP_FRONT words expected)
  execute_process(COMMAND ${WINE} ${WINERUN} ${words}
    OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL expected)
    message(FATAL_ERROR "winerun ${words}: status ${status}, not ${expected}\n${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${OUT})
