# Fails when a file of a room (ROOM, a folder from the project root) includes a project header
# from outside the rooms it may build on (ALLOWED, folders from the project root; the room
# itself always). Standard headers (<...>) are allowed; project headers are named by their path
# from the project root ("core/numeric/extended.h").
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
file(GLOB room_files ${ROOT}/${ROOM}/*.h ${ROOT}/${ROOM}/*.cpp)
set(outside "")
foreach(room_file IN LISTS room_files)
  file(STRINGS ${room_file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)/[^/\"]+\".*$" "\\1" folder "${include}")
    if(NOT folder STREQUAL ROOM AND NOT folder IN_LIST ALLOWED)
      string(APPEND outside "\n  ${room_file}: ${include}")
    endif()
  endforeach()
endforeach()
if(outside)
  message(FATAL_ERROR "${ROOM} includes headers from outside the rooms it builds on:${outside}")
endif()
message(STATUS "${ROOM}: includes only ${ROOM} ${ALLOWED}")
