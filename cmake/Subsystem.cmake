# A subsystem is a static library of every source below its folder; a concern
# may keep its own subfolder (controls/, pages/, dialogs/, ...). New files and
# folders are picked up without editing any list. After the libraries it links,
# EXCLUDE names sources (relative to the folder) that a library of their own
# holds.
function(vantorel_subsystem name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCLUDE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  foreach(excluded IN LISTS arg_EXCLUDE)
    list(REMOVE_ITEM sources ${dir}/${excluded})
  endforeach()
  vantorel_header_dirs(include_dirs ${dir})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${include_dirs})
    target_link_libraries(${name} INTERFACE ${arg_UNPARSED_ARGUMENTS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_dirs})
  target_compile_options(${name} PRIVATE ${VANTOREL_WARNINGS})
  target_link_libraries(${name} PUBLIC ${arg_UNPARSED_ARGUMENTS})
  vantorel_precompile(${name})
endfunction()

# The folder and every subfolder below it that holds a header.
function(vantorel_header_dirs out dir)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${dir}/*.h)
  set(dirs ${dir})
  foreach(header IN LISTS headers)
    get_filename_component(header_dir ${header} DIRECTORY)
    list(APPEND dirs ${header_dir})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()

# The Windows, GDI+ and standard headers nearly every file includes, compiled
# once per target.
function(vantorel_precompile target)
  target_precompile_headers(${target} PRIVATE
    "$<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/Precompiled.h>")
endfunction()

# Copies a built program or library into the runnable program folder.
function(vantorel_install_into_program_folder target subdir)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VANTOREL_PROGRAM_DIR}/${subdir}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${target}> ${VANTOREL_PROGRAM_DIR}/${subdir})
endfunction()
