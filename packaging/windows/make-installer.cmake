# Runs makensis on the installer script with the programs, their version and their size on
# disk, which "Apps & features" shows.
file(SIZE ${PROGRAM} program_bytes)
file(SIZE ${CLI_PROGRAM} cli_program_bytes)
math(EXPR size_kb "(${program_bytes} + ${cli_program_bytes} + 1023) / 1024")
execute_process(
  COMMAND ${MAKENSIS} -V2 -DVERSION=${VERSION} -DPROGRAM=${PROGRAM} -DCLI_PROGRAM=${CLI_PROGRAM} -DOUTFILE=${OUTPUT}
          -DICON=${ICON} -DSIZE_KB=${size_kb} ${SCRIPT}
  COMMAND_ERROR_IS_FATAL ANY)
