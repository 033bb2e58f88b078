# AddressSanitizer and UBSan as every sanitized build here uses them: the sanitizer build of the
# whole tree and the fuzz targets. Any finding stops the program.
set(ORBELIN_SANITIZER_FLAGS
  -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
