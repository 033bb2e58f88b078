# Cross compiling for 64-bit Windows with Debian's MinGW-w64 compilers. The -posix variants
# carry std::thread and std::mutex, which Qt needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORBELIN_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORBELIN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORBELIN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORBELIN_MINGW_TRIPLET}-windres)

# Libraries come from the MinGW tree, and from any prefix given with -DCMAKE_FIND_ROOT_PATH
# (the Windows Qt).
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${ORBELIN_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
