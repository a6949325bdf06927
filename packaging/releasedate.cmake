# The release date is the clock of everything the build writes: the time of every file in the
# package, the change log's date, and the time rcc records for each picture built into the game.
# Two builds of one commit are then the same to the byte, on any day and from any clone.
#
# Sets TESSARO_SOURCE_DATE_EPOCH (midnight UTC of TESSARO_RELEASE_DATE, in seconds since 1970)
# and TESSARO_RELEASE_DATE_RFC5322, the date as change logs and mail write it.

string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" tessaro_date "${TESSARO_RELEASE_DATE}")
if(NOT tessaro_date)
    message(FATAL_ERROR "TESSARO_RELEASE_DATE is not a YYYY-MM-DD date: '${TESSARO_RELEASE_DATE}'")
endif()
set(tessaro_year_text ${CMAKE_MATCH_1})
set(tessaro_day_text ${CMAKE_MATCH_3})
math(EXPR tessaro_year "${CMAKE_MATCH_1}")
math(EXPR tessaro_month "1${CMAKE_MATCH_2} - 100")
math(EXPR tessaro_day "1${CMAKE_MATCH_3} - 100")

# Days since 1 January 1970, counting years from March so that the leap day ends a year.
if(tessaro_month LESS 3)
    math(EXPR tessaro_march_year "${tessaro_year} - 1")
    math(EXPR tessaro_march_month "${tessaro_month} + 9")
else()
    set(tessaro_march_year ${tessaro_year})
    math(EXPR tessaro_march_month "${tessaro_month} - 3")
endif()
math(EXPR tessaro_days "365 * ${tessaro_march_year} + ${tessaro_march_year} / 4 - ${tessaro_march_year} / 100 + ${tessaro_march_year} / 400 + (153 * ${tessaro_march_month} + 2) / 5 + ${tessaro_day} - 1 - 719468")
math(EXPR TESSARO_SOURCE_DATE_EPOCH "${tessaro_days} * 86400")

# 1 January 1970 was a Thursday.
math(EXPR tessaro_weekday "(${tessaro_days} + 4) % 7")
set(tessaro_weekdays Sun Mon Tue Wed Thu Fri Sat)
set(tessaro_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET tessaro_weekdays ${tessaro_weekday} tessaro_weekday_name)
math(EXPR tessaro_month_index "${tessaro_month} - 1")
list(GET tessaro_months ${tessaro_month_index} tessaro_month_name)
set(TESSARO_RELEASE_DATE_RFC5322
    "${tessaro_weekday_name}, ${tessaro_day_text} ${tessaro_month_name} ${tessaro_year_text} 00:00:00 +0000")

# The tools the build runs read the time from SOURCE_DATE_EPOCH; rcc would otherwise record the
# time each picture was checked out.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${TESSARO_SOURCE_DATE_EPOCH}")
