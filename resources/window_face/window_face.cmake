# The face the window draws with off Windows, built into the program: derived at build time from
# Wine's Tahoma-compatible regular face (Debian's fonts-wine, a build dependency only) and
# registered at start-up, so the window looks the same on every machine whatever fonts it has.
# Windows draws the window in its own Tahoma and gets none of this.
#
# orbelin_add_window_face(TARGET FAMILY) adds the face to TARGET's resources as
# :/window_face/orbelin-face.ttf, to be loaded with Q_INIT_RESOURCE(window_face).
set(ORBELIN_WINDOW_FACE_SOURCE /usr/share/wine/fonts/tahoma.ttf CACHE FILEPATH
    "Wine's Tahoma-compatible regular face that the window's own face is derived from")

function(orbelin_add_window_face target family)
  if(NOT EXISTS ${ORBELIN_WINDOW_FACE_SOURCE})
    message(FATAL_ERROR "${ORBELIN_WINDOW_FACE_SOURCE} is missing: install fonts-wine")
  endif()
  # Debian's interpreter first: it is the one that sees Debian's python3-fonttools.
  find_program(ORBELIN_FONTTOOLS_PYTHON python3 HINTS /usr/bin REQUIRED)
  execute_process(COMMAND ${ORBELIN_FONTTOOLS_PYTHON} -c "import fontTools"
                  RESULT_VARIABLE no_fonttools OUTPUT_QUIET ERROR_QUIET)
  if(no_fonttools)
    message(FATAL_ERROR "${ORBELIN_FONTTOOLS_PYTHON} cannot import fontTools: install python3-fonttools")
  endif()

  set(folder ${CMAKE_CURRENT_BINARY_DIR}/window_face)
  set(face ${folder}/orbelin-face.ttf)
  set(script ${PROJECT_SOURCE_DIR}/resources/window_face/derive_window_face.py)
  add_custom_command(OUTPUT ${face}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${ORBELIN_FONTTOOLS_PYTHON} ${script} ${ORBELIN_WINDOW_FACE_SOURCE} ${family} ${face}
    DEPENDS ${script} ${ORBELIN_WINDOW_FACE_SOURCE}
    COMMENT "Deriving the window's face \"${family}\""
    VERBATIM)

  set(collection ${folder}/window_face.qrc)
  file(WRITE ${collection}
       "<RCC><qresource prefix=\"/window_face\"><file>orbelin-face.ttf</file></qresource></RCC>\n")
  set(compiled ${folder}/qrc_window_face.cpp)
  add_custom_command(OUTPUT ${compiled}
    COMMAND Qt6::rcc --name window_face --output ${compiled} ${collection}
    DEPENDS ${collection} ${face}
    VERBATIM)
  set_source_files_properties(${compiled} PROPERTIES SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE ${compiled})
  target_compile_definitions(${target} PRIVATE ORBELIN_WINDOW_FACE_FAMILY="${family}")
endfunction()
