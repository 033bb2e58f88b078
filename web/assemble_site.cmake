# Puts the page together: its static files, the compiled core, the icons drawn from the
# program's picture and a service worker whose cache is named after the content it caches, so
# that a new build replaces what a phone keeps offline.
# Usage: cmake -DPAGE=dir -DSITE=dir -DCORE_DIR=dir -DXPM=file -DVERSION=x.y.z -P assemble_site.cmake
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(GLOB page_files ${PAGE}/*)
list(FILTER page_files EXCLUDE REGEX "/sw\\.js$")
file(COPY ${page_files} ${CORE_DIR}/orbelin.js ${CORE_DIR}/orbelin.wasm DESTINATION ${SITE})

# The modules the first result waits for, in the order they run, are joined into the site's
# app.js: on a first visit each file is one more request before the first result
# (docs/performance.md). Their imports of each other are dropped and their exports made plain
# declarations, so no two of them may declare the same top-level name: a clash stops the page at
# its start, which every page test sees. preferences.js stays a file of its own as well, for the
# modules loaded after the first result.
set(first_result_modules screen.js chart.js results_view.js key_rules.js core_binding.js
  altitude_pair.js preferences.js limits.js judging.js app.js)
set(joined "")
foreach(module IN LISTS first_result_modules)
  file(READ ${PAGE}/${module} text)
  foreach(imported IN LISTS first_result_modules)
    string(REPLACE "." "\\." imported "${imported}")
    string(REGEX REPLACE "import {[^}]*}[ \n]*from \"\\./${imported}\";\n" "" text "${text}")
  endforeach()
  string(REPLACE "\nexport " "\n" text "\n${text}")
  string(APPEND joined "// ${module}${text}\n")
  if(NOT module STREQUAL "preferences.js")
    file(REMOVE ${SITE}/${module})
  endif()
endforeach()
file(WRITE ${SITE}/app.js "${joined}")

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
