# cmake -DOBJDUMP=... -DDOSSIER=dll -DPANORAMA=dll -DOTHERS=file,file,... -P pefiles.cmake
#
# The Windows files as a Windows machine with nothing else installed takes them: each plug-in
# exports exactly its entry; the plug-ins import qem.dll, lumo.dll and system DLLs only; no
# file imports a MinGW runtime DLL (libstdc++, libgcc, winpthread), since they link their
# runtimes statically.
cmake_policy(VERSION 3.25)
set(failed "")

# The names of the file's export table, and the DLLs it imports.
function(petables file exports imports)
  execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${file} failed")
  endif()
  string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n[^\n]*(\n[ \t]+\\[[^\n]*)*" table "${dump}")
  string(REGEX MATCHALL "\\[ *[0-9]+\\] [A-Za-z_0-9@]+" names "${table}")
  list(TRANSFORM names REPLACE "^\\[ *[0-9]+\\] " "")
  string(REGEX MATCHALL "DLL Name: [^\n]+" dlls "${dump}")
  list(TRANSFORM dlls REPLACE "^DLL Name: " "")
  list(TRANSFORM dlls TOLOWER)
  set(${exports} "${names}" PARENT_SCOPE)
  set(${imports} "${dlls}" PARENT_SCOPE)
endfunction()

set(system kernel32.dll msvcrt.dll user32.dll)
foreach(plugin IN ITEMS "${DOSSIER};load_dossier" "${PANORAMA};load_panorama")
  list(GET plugin 0 file)
  list(GET plugin 1 entry)
  petables(${file} exports imports)
  if(NOT exports STREQUAL entry)
    string(APPEND failed "${file} exports '${exports}', not exactly ${entry}\n")
  endif()
  foreach(needed IN ITEMS qem.dll lumo.dll)
    if(NOT needed IN_LIST imports)
      string(APPEND failed "${file} does not import ${needed}\n")
    endif()
  endforeach()
  foreach(dll IN LISTS imports)
    if(NOT dll IN_LIST system AND NOT dll MATCHES "^(qem|lumo)\\.dll$")
      string(APPEND failed "${file} imports ${dll}, neither the host's nor the system's\n")
    endif()
  endforeach()
endforeach()

string(REPLACE "," ";" others "${OTHERS}")
foreach(file IN ITEMS ${DOSSIER} ${PANORAMA} ${others})
  petables(${file} exports imports)
  foreach(dll IN LISTS imports)
    if(dll MATCHES "^lib(stdc\\+\\+|gcc|winpthread)")
      string(APPEND failed "${file} imports the MinGW runtime ${dll}\n")
    endif()
  endforeach()
  message(STATUS "${file}: imports ${imports}")
endforeach()

if(failed)
  message(FATAL_ERROR "${failed}")
endif()
