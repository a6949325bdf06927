# Run by cpack on the files it is about to package. Stripped executables still carry a .comment
# section, the name of the compiler of every object linked in, and Debian's own packages drop it
# with the .note section, as dh_strip does.
file(GLOB_RECURSE tessaro_staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS tessaro_staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(
            COMMAND "${CPACK_TESSARO_STRIP}" --remove-section=.comment --remove-section=.note "${file}"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
