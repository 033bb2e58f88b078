# Puts the page together: its static files, the compiled core, the icons drawn from the
# program's picture and a service worker whose cache is named after the content it caches, so
# that a new build replaces what a phone keeps offline.
# Usage: cmake -DPAGE=dir -DSITE=dir -DCORE_DIR=dir -DXPM=file -DVERSION=x.y.z -P assemble_site.cmake
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(GLOB page_files ${PAGE}/*)
list(FILTER page_files EXCLUDE REGEX "/sw\\.js$")
file(COPY ${page_files} ${CORE_DIR}/orbelin.js ${CORE_DIR}/orbelin.wasm DESTINATION ${SITE})

# Larger sizes repeat each pixel of the 32 x 32 picture, as the desktop icons do.
foreach(size 192 512)
  execute_process(
    COMMAND convert ${XPM} -filter point -resize ${size}x${size} -strip ${SITE}/icon-${size}.png
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(GLOB site_files RELATIVE ${SITE} ${SITE}/*)
list(SORT site_files)
set(contents "")
foreach(name IN LISTS site_files)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND contents "${name} ${hash}\n")
endforeach()
string(SHA256 site_hash "${contents}")
string(SUBSTRING ${site_hash} 0 12 site_hash)
list(TRANSFORM site_files PREPEND "\"./")
list(TRANSFORM site_files APPEND "\"")
list(JOIN site_files ", " SITE_FILES)
set(CACHE_NAME "orbelin-${VERSION}-${site_hash}")
configure_file(${PAGE}/sw.js ${SITE}/sw.js @ONLY)
