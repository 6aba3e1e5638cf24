# Cross-compiling for 64-bit Windows with mingw-w64 (Debian's g++-mingw-w64-x86-64-posix, the
# variant with POSIX threads, which std::thread needs). The programs run here under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QEM_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QEM_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QEM_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${QEM_MINGW}-windres)

# Headers and libraries of the target come from the mingw-w64 tree only; programs of the
# build machine are found on its PATH.
set(CMAKE_FIND_ROOT_PATH /usr/${QEM_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and other built programs run through wine.
find_program(QEM_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QEM_WINE})
