# The palette files the build writes with tools/palettegen into the palette
# folder beside the program; written again only when the generator changes.
set(VANTOREL_PALETTE_DIR ${VANTOREL_PROGRAM_DIR}/UI/Palette)
set(palettes_stamp ${CMAKE_BINARY_DIR}/palettes.stamp)
file(GLOB palettegen_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/palettegen/*.py)
add_custom_command(OUTPUT ${palettes_stamp}
  COMMAND ${VANTOREL_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/palettegen
          --out ${VANTOREL_PALETTE_DIR} --stamp ${palettes_stamp}
  DEPENDS ${palettegen_sources}
  COMMENT "Writing the palettes"
  VERBATIM)
add_custom_target(generated_palettes ALL DEPENDS ${palettes_stamp})
