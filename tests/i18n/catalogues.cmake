# The catalogues' sources (i18n/*.ts) are those the code makes: lupdate, run on copies of them,
# changes nothing; and a finished language has no text left to translate.
#
#   cmake -DLUPDATE=... -DGENERATE_PROJECT=... -DPROJECT_IN=... -DWORK=... -DFINISHED="en;de"
#         -DCATALOGUES="a.ts;b.ts" -P catalogues.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT_IN} -DOUT_FILE=${WORK}/project.json
                        -P ${GENERATE_PROJECT}
                RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "the lupdate project could not be made from ${PROJECT_IN}")
endif()

set(copies)
foreach(catalogue IN LISTS CATALOGUES)
    get_filename_component(name "${catalogue}" NAME)
    file(COPY "${catalogue}" DESTINATION "${WORK}")
    list(APPEND copies "${WORK}/${name}")
endforeach()
execute_process(COMMAND ${LUPDATE} -project ${WORK}/project.json -locations none -ts ${copies}
                RESULT_VARIABLE updated OUTPUT_QUIET)
if(NOT updated EQUAL 0)
    message(FATAL_ERROR "lupdate failed on the catalogues")
endif()

set(faults)
foreach(catalogue IN LISTS CATALOGUES)
    get_filename_component(name "${catalogue}" NAME)
    file(READ "${catalogue}" kept)
    file(READ "${WORK}/${name}" made)
    if(NOT kept STREQUAL made)
        list(APPEND faults "${name} is out of date with the code: build the target update_translations")
    endif()
    string(REGEX REPLACE "^tessaro_(.*)\\.ts$" "\\1" language "${name}")
    if(language IN_LIST FINISHED AND kept MATCHES "type=\"(unfinished|vanished|obsolete)\"")
        list(APPEND faults "${name} has texts left to translate, or translations of texts gone")
    endif()
endforeach()
if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${text}")
endif()
