# What Windows users download: an installer (makensis from Debian's nsis) and a portable .zip
# holding the program and its command-line companion, both named with the version.
#   cmake --build --preset windows --target windows_packages
find_program(MAKENSIS_PROGRAM makensis REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(windows_dist ${CMAKE_BINARY_DIR}/dist)
set(windows_program ${windows_dist}/orbelin.exe)
set(windows_cli_program ${windows_dist}/orbelin-cli.exe)
set(windows_installer ${windows_dist}/orbelin-${PROJECT_VERSION}-setup.exe)
set(windows_zip ${windows_dist}/orbelin-${PROJECT_VERSION}-windows-x64.zip)

add_custom_command(OUTPUT ${windows_program}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${windows_dist}
  COMMAND ${CMAKE_STRIP} -o ${windows_program} $<TARGET_FILE:orbelin>
  DEPENDS orbelin
  COMMENT "Stripping orbelin.exe for shipping")

add_custom_command(OUTPUT ${windows_cli_program}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${windows_dist}
  COMMAND ${CMAKE_STRIP} -o ${windows_cli_program} $<TARGET_FILE:orbelin-cli>
  DEPENDS orbelin-cli
  COMMENT "Stripping orbelin-cli.exe for shipping")

add_custom_command(OUTPUT ${windows_installer}
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=${windows_program} -DCLI_PROGRAM=${windows_cli_program}
          -DOUTPUT=${windows_installer}
          -DVERSION=${PROJECT_VERSION} -DMAKENSIS=${MAKENSIS_PROGRAM}
          -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/windows/orbelin.nsi
          -DICON=${CMAKE_CURRENT_SOURCE_DIR}/windows/orbelin.ico
          -P ${CMAKE_CURRENT_SOURCE_DIR}/windows/make-installer.cmake
  DEPENDS ${windows_program} ${windows_cli_program} windows/orbelin.nsi
          windows/make-installer.cmake
  COMMENT "Building the installer orbelin-${PROJECT_VERSION}-setup.exe")

# Dated by SOURCE_DATE_EPOCH, without the build machine's permissions, so that two builds of
# one commit give the same zip.
add_custom_command(OUTPUT ${windows_zip}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/windows/make_zip.py
          ${windows_zip} ${windows_program} ${windows_cli_program}
  DEPENDS ${windows_program} ${windows_cli_program} windows/make_zip.py
  COMMENT "Packing orbelin-${PROJECT_VERSION}-windows-x64.zip")

add_custom_target(windows_packages ALL DEPENDS ${windows_installer} ${windows_zip})
