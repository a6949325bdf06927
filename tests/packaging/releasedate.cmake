# The release date as the build writes it: the seconds since 1970 and the change log's date, for
# days whose weekday and count a calendar gives, leap days and the turns of centuries among them.
#
#   cmake -DSOURCE_DIR=... -P releasedate.cmake
cmake_minimum_required(VERSION 3.25)

set(days
    "1970-01-01|0|Thu, 01 Jan 1970 00:00:00 +0000"
    "1999-12-31|946598400|Fri, 31 Dec 1999 00:00:00 +0000"
    "2000-02-29|951782400|Tue, 29 Feb 2000 00:00:00 +0000"
    "2024-03-01|1709251200|Fri, 01 Mar 2024 00:00:00 +0000"
    "2027-01-04|1799020800|Mon, 04 Jan 2027 00:00:00 +0000"
    "2100-12-31|4133894400|Fri, 31 Dec 2100 00:00:00 +0000")

function(check_day date epoch written)
    set(TESSARO_RELEASE_DATE "${date}")
    include("${SOURCE_DIR}/packaging/releasedate.cmake")
    if(NOT TESSARO_SOURCE_DATE_EPOCH STREQUAL epoch)
        message(SEND_ERROR "${date}: ${TESSARO_SOURCE_DATE_EPOCH} seconds, not ${epoch}")
    endif()
    if(NOT TESSARO_RELEASE_DATE_RFC5322 STREQUAL written)
        message(SEND_ERROR "${date}: '${TESSARO_RELEASE_DATE_RFC5322}', not '${written}'")
    endif()
endfunction()

foreach(day IN LISTS days)
    string(REPLACE "|" ";" fields "${day}")
    check_day(${fields})
endforeach()
