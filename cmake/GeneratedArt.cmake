# The pictures the build draws with tools/themegen: the theme folder beside
# the program, and the program icon and canvas cursors that resource scripts
# compile in. They are drawn again only when the generator changes.
find_program(VANTOREL_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

set(VANTOREL_THEME_DIR ${VANTOREL_PROGRAM_DIR}/UI/Theme/T1)
set(VANTOREL_ART_DIR ${CMAKE_BINARY_DIR}/art)
set(VANTOREL_ICON_FILE ${VANTOREL_ART_DIR}/Vantorel.ico)
set(VANTOREL_CURSOR_FILES
  ${VANTOREL_ART_DIR}/move.cur ${VANTOREL_ART_DIR}/drag.cur
  ${VANTOREL_ART_DIR}/rotate.cur ${VANTOREL_ART_DIR}/perspective.cur)
set(art_stamp ${VANTOREL_ART_DIR}/theme.stamp)

file(GLOB themegen_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/themegen/*.py)
add_custom_command(OUTPUT ${art_stamp} ${VANTOREL_ICON_FILE} ${VANTOREL_CURSOR_FILES}
  COMMAND ${VANTOREL_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/themegen
          --theme ${VANTOREL_THEME_DIR} --resources ${VANTOREL_ART_DIR} --stamp ${art_stamp}
  DEPENDS ${themegen_sources}
  COMMENT "Drawing the theme, the program icon and the cursors"
  VERBATIM)
add_custom_target(generated_art ALL DEPENDS ${art_stamp})

# A resource script of the target that names generated pictures: it finds
# them by name and is compiled again when they change.
function(vantorel_resources_use_art target script)
  add_dependencies(${target} generated_art)
  target_include_directories(${target} PRIVATE $<$<COMPILE_LANGUAGE:RC>:${VANTOREL_ART_DIR}>)
  set_property(SOURCE ${script} APPEND PROPERTY OBJECT_DEPENDS
    ${VANTOREL_ICON_FILE} ${VANTOREL_CURSOR_FILES})
endfunction()
