# The library the build writes with tools/librarygen into the program's
# "Data/Graphics" folder: object pictures with their previews, the text-style
# previews, shape files and fonts. Written again only when the generator
# changes.
set(VANTOREL_GRAPHICS_DIR ${VANTOREL_PROGRAM_DIR}/Data/Graphics)
set(library_stamp ${CMAKE_BINARY_DIR}/library.stamp)
file(GLOB librarygen_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/librarygen/*.py)
add_custom_command(OUTPUT ${library_stamp}
  COMMAND ${VANTOREL_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/librarygen
          --graphics ${VANTOREL_GRAPHICS_DIR} --stamp ${library_stamp}
  DEPENDS ${librarygen_sources}
  COMMENT "Writing the library: objects, text styles, shapes and fonts"
  VERBATIM)
add_custom_target(generated_library ALL DEPENDS ${library_stamp})
