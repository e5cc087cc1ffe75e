# The Online resources panel's local pages, which the build writes with
# tools/startpagegen into the HTML data folder beside the program; written
# again only when the generator changes.
set(VANTOREL_HTML_DIR ${VANTOREL_PROGRAM_DIR}/Data/HTML/English)
set(start_page_stamp ${CMAKE_BINARY_DIR}/startpage.stamp)
file(GLOB startpagegen_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/startpagegen/*.py)
add_custom_command(OUTPUT ${start_page_stamp}
  COMMAND ${VANTOREL_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/startpagegen
          --out ${VANTOREL_HTML_DIR} --stamp ${start_page_stamp}
  DEPENDS ${startpagegen_sources}
  COMMENT "Writing the online start page"
  VERBATIM)
add_custom_target(generated_start_page ALL DEPENDS ${start_page_stamp})
