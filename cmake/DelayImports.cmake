# A system library that the editor calls only from dialogs the user opens is
# loaded at the first call into it rather than at the program's start, which
# then skips loading it and its window-class registrations. Its import
# library is made from the list of the functions the programs call, each
# given as NAME:BYTES with the bytes of its arguments (the 32-bit build's
# decorated names carry them).
#   vantorel_delay_import(comdlg32 GetOpenFileNameA:4 ...)
# defines the library target comdlg32_delay to link in place of comdlg32.
function(vantorel_delay_import name)
  set(folder "${CMAKE_BINARY_DIR}/delayimports")
  set(def "${folder}/${name}.def")
  set(library "${folder}/lib${name}_delay.a")
  set(text "LIBRARY ${name}.dll\nEXPORTS\n")
  set(undecorate)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(undecorate --kill-at)
  endif()
  foreach(entry IN LISTS ARGN)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 function)
    list(GET parts 1 bytes)
    if(undecorate)
      string(APPEND text "${function}@${bytes}\n")
    else()
      string(APPEND text "${function}\n")
    endif()
  endforeach()
  # Rewritten only when the list changes, so that the library is not remade.
  file(CONFIGURE OUTPUT "${def}" CONTENT "${text}" @ONLY)
  add_custom_command(OUTPUT "${library}"
    COMMAND ${CMAKE_DLLTOOL} --input-def "${def}" --output-delaylib "${library}" ${undecorate}
    DEPENDS "${def}" VERBATIM)
  add_custom_target(${name}_delay_library DEPENDS "${library}")
  add_library(${name}_delay STATIC IMPORTED GLOBAL)
  set_target_properties(${name}_delay PROPERTIES IMPORTED_LOCATION "${library}")
  add_dependencies(${name}_delay ${name}_delay_library)
endfunction()
