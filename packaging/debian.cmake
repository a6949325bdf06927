# The game as Debian and its kin install it: the desktop entry, the software centre's metadata,
# the manual page, the copyright file and change log, and `cpack` making the .deb from them.
# The files are filled in from the build's settings, so the maker and the address are written
# once, in CMakeLists.txt.

set(TESSARO_PACKAGING_DIR ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(TESSARO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tessaro)

# What the game is, in one line: the menu entry's comment, the software centre's summary, the
# package's synopsis and the manual page's name line.
set(TESSARO_SUMMARY "Turn every lit tile dark, fifty levels in a row")
string(SUBSTRING "${TESSARO_SUMMARY}" 0 1 tessaro_first)
string(SUBSTRING "${TESSARO_SUMMARY}" 1 -1 tessaro_rest)
string(TOLOWER "${tessaro_first}" tessaro_first)
set(TESSARO_SUMMARY_LOWER "${tessaro_first}${tessaro_rest}")

# The page every link opens, and the one contact the package names.
set(TESSARO_WEB_PAGE "${TESSARO_WEB_ADDRESS_TRIMMED}/")
string(REGEX REPLACE "^[A-Za-z][A-Za-z0-9+.-]*://(www\\.)?([^/:?#]+).*$" "\\2" tessaro_host "${TESSARO_WEB_ADDRESS_TRIMMED}")
set(TESSARO_CONTACT "${TESSARO_MAKER} <tessaro@${tessaro_host}>" CACHE STRING
    "Who answers for the package: name <e-mail address>")
set(TESSARO_SCREENSHOT_URL "" CACHE STRING
    "Where software centres fetch the README's screenshot (docs/screenshot.png); empty: on the maker's web page")
if(TESSARO_SCREENSHOT_URL)
    set(TESSARO_SCREENSHOT "${TESSARO_SCREENSHOT_URL}")
else()
    set(TESSARO_SCREENSHOT "${TESSARO_WEB_PAGE}tessaro/screenshot.png")
endif()

# The licence text, as the copyright file's paragraphs carry it: indented, blank lines as " .".
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE tessaro_license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" tessaro_copyright_line "${tessaro_license}")
set(TESSARO_COPYRIGHT "${CMAKE_MATCH_1}")
string(STRIP "${tessaro_license}" tessaro_license)
string(REGEX REPLACE "\n\n" "\n.\n" tessaro_license "${tessaro_license}")
string(REGEX REPLACE "\n" "\n " tessaro_license "${tessaro_license}")
set(TESSARO_LICENSE_TEXT " ${tessaro_license}")

set(TESSARO_DESKTOP_FILE ${TESSARO_PACKAGING_DIR}/${TESSARO_APP_ID}.desktop)
set(TESSARO_METAINFO_FILE ${TESSARO_PACKAGING_DIR}/${TESSARO_APP_ID}.metainfo.xml)
configure_file(packaging/tessaro.desktop.in ${TESSARO_DESKTOP_FILE} @ONLY)
configure_file(packaging/tessaro.metainfo.xml.in ${TESSARO_METAINFO_FILE} @ONLY)
configure_file(packaging/tessaro.6.in ${TESSARO_PACKAGING_DIR}/tessaro.6 @ONLY)
configure_file(packaging/copyright.in ${TESSARO_PACKAGING_DIR}/copyright @ONLY)
configure_file(packaging/changelog.in ${TESSARO_PACKAGING_DIR}/changelog @ONLY)

# Manual pages and change logs go compressed, without a time stamp, so the package is the same
# whenever it is made. They change only with the settings, so they are made with them.
find_program(TESSARO_GZIP gzip REQUIRED)
foreach(document tessaro.6 changelog)
    execute_process(COMMAND ${TESSARO_GZIP} -9 -n -c ${document}
        WORKING_DIRECTORY ${TESSARO_PACKAGING_DIR}
        OUTPUT_FILE ${TESSARO_PACKAGING_DIR}/${document}.gz
        RESULT_VARIABLE tessaro_gzip_failed)
    if(tessaro_gzip_failed)
        message(FATAL_ERROR "gzip could not compress ${TESSARO_PACKAGING_DIR}/${document}")
    endif()
endforeach()

# The menu entry is written as it is installed, when the prefix is known.
configure_file(packaging/desktopentry.cmake.in ${TESSARO_PACKAGING_DIR}/desktopentry.cmake @ONLY)
install(SCRIPT ${TESSARO_PACKAGING_DIR}/desktopentry.cmake)
install(FILES ${TESSARO_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TESSARO_PACKAGING_DIR}/tessaro.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${TESSARO_PACKAGING_DIR}/copyright ${TESSARO_PACKAGING_DIR}/changelog.gz
    DESTINATION ${TESSARO_DOC_DIR})

# The package is made from what the build has made already: installing builds nothing, so
# making the package in the tests does not build every other test first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaro)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${TESSARO_MAKER}")
set(CPACK_PACKAGE_CONTACT "${TESSARO_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: ${TESSARO_SUMMARY_LOWER}")
set(CPACK_PACKAGE_DESCRIPTION
    "A board of 11 x 11 tiles, each lit or dark: pressing a tile inverts it and
its four direct neighbours, and a level is solved when no tile is lit. Fifty
levels in a row, three lives a game, a password after every tenth level to
start a later game further on, today's best game kept while the program runs,
and five tile sets.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# tessaro_<version>_<architecture>.deb, the libraries it needs read from the executable.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform, which no library the game links brings: without it the game cannot start
# on a desktop that offers only Wayland. Recommended, so apt installs it unless told not to.
# Japanese and Chinese need a font with their characters; Noto CJK has both.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TESSARO_WEB_PAGE}")
# Made as Debian makes its own: stripped as dh_strip strips, then built again by dpkg-deb, every
# time in it the release date's, so that two builds of one commit give the same package.
find_program(TESSARO_DPKG_DEB dpkg-deb)
set(CPACK_TESSARO_DPKG_DEB "${TESSARO_DPKG_DEB}")
set(CPACK_TESSARO_STRIP "${CMAKE_STRIP}")
set(CPACK_TESSARO_SOURCE_DATE_EPOCH "${TESSARO_SOURCE_DATE_EPOCH}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/cpack-settings.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/cpack-strip.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/cpack-repack.cmake)
include(CPack)
