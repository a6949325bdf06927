# The Windows installer (NSIS) and the portable zip, with the licences.
#
# `windows_package` makes, in the build folder, tessaro-<version>-setup.exe, which installs the
# game for one user or for all users of the computer and removes it again, and
# tessaro-<version>-windows-x64.zip, the game in a folder of its own to unpack and run anywhere.
# Both hold tessaro.exe and, with Windows' line ends, the game's licence and Qt's: Qt is linked
# into the executable, so its notice, its licences and where its source is go with the game.

find_program(TESSARO_MAKENSIS makensis REQUIRED)
find_program(TESSARO_ZIP zip REQUIRED)
find_program(TESSARO_TOUCH touch REQUIRED)
find_program(TESSARO_CHMOD chmod REQUIRED)
find_program(TESSARO_DPKG_QUERY dpkg-query REQUIRED)
find_program(TESSARO_CONVERT convert REQUIRED)

set(TESSARO_WINDOWS_PACKAGE_DIR ${CMAKE_CURRENT_BINARY_DIR}/windows-package)
set(TESSARO_WINDOWS_LICENCES_DIR ${TESSARO_WINDOWS_PACKAGE_DIR}/licences)
set(TESSARO_WINDOWS_FOLDER tessaro-${PROJECT_VERSION})
set(TESSARO_WINDOWS_STAGE ${TESSARO_WINDOWS_PACKAGE_DIR}/${TESSARO_WINDOWS_FOLDER})
set(TESSARO_WINDOWS_SETUP ${CMAKE_CURRENT_BINARY_DIR}/tessaro-${PROJECT_VERSION}-setup.exe)
set(TESSARO_WINDOWS_ZIP ${CMAKE_CURRENT_BINARY_DIR}/tessaro-${PROJECT_VERSION}-windows-x64.zip)
set(TESSARO_WINDOWS_NSI ${TESSARO_WINDOWS_PACKAGE_DIR}/installer.nsi)
set(TESSARO_WEB_PAGE "${TESSARO_WEB_ADDRESS_TRIMMED}/")

# The Qt for Windows is built from the source of the build machine's Qt tools
# (packaging/windows/build-qt.sh), so their Debian package tells its version.
execute_process(COMMAND ${TESSARO_DPKG_QUERY} -W [=[-f=${Version}]=] qt6-base-dev-tools
    OUTPUT_VARIABLE TESSARO_QT_DEBIAN_VERSION RESULT_VARIABLE tessaro_no_qt_tools)
if(tessaro_no_qt_tools OR NOT TESSARO_QT_DEBIAN_VERSION)
    message(FATAL_ERROR "qt6-base-dev-tools is not installed: run make windows-deps")
endif()
set(TESSARO_QT_VERSION ${Qt6_VERSION})
# A Debian version is [epoch:]upstream[-revision], and the upstream part starts with Qt's own.
string(REGEX REPLACE "^[0-9]+:" "" tessaro_qt_upstream "${TESSARO_QT_DEBIAN_VERSION}")
if(NOT tessaro_qt_upstream MATCHES "^${TESSARO_QT_VERSION}([+~-]|$)")
    message(FATAL_ERROR "The Qt for Windows is ${TESSARO_QT_VERSION}, the system's Qt tools are "
        "${TESSARO_QT_DEBIAN_VERSION}: rebuild it with packaging/windows/build-qt.sh")
endif()

# The texts a player reads in Notepad: CR LF line ends. Only the Qt notice has anything to fill
# in; in the others an @word@ would be taken for a setting, so none may hold one.
set(TESSARO_WINDOWS_LICENCES
    LICENSE.txt ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE
    Qt-NOTICE.txt ${CMAKE_CURRENT_LIST_DIR}/qt-notice.txt.in
    Qt-COPYRIGHT.txt /usr/share/doc/qt6-base-dev-tools/copyright
    LGPL-3.txt /usr/share/common-licenses/LGPL-3
    GPL-3.txt /usr/share/common-licenses/GPL-3)
set(TESSARO_WINDOWS_LICENCE_FILES "")
set(TESSARO_WINDOWS_LICENCE_NAMES "")
while(TESSARO_WINDOWS_LICENCES)
    list(POP_FRONT TESSARO_WINDOWS_LICENCES tessaro_name tessaro_source)
    if(NOT tessaro_name STREQUAL "Qt-NOTICE.txt")
        file(READ ${tessaro_source} tessaro_text)
        if(tessaro_text MATCHES "@[A-Za-z0-9_]+@")
            message(FATAL_ERROR "${tessaro_source} holds '${CMAKE_MATCH_0}', which would be filled in")
        endif()
    endif()
    configure_file(${tessaro_source} ${TESSARO_WINDOWS_LICENCES_DIR}/${tessaro_name} @ONLY NEWLINE_STYLE CRLF)
    list(APPEND TESSARO_WINDOWS_LICENCE_FILES ${TESSARO_WINDOWS_LICENCES_DIR}/${tessaro_name})
    list(APPEND TESSARO_WINDOWS_LICENCE_NAMES ${tessaro_name})
endwhile()

# What the zip's folder and the installation folder hold, in the zip's order.
set(TESSARO_WINDOWS_FILES tessaro.exe ${TESSARO_WINDOWS_LICENCE_NAMES})
list(SORT TESSARO_WINDOWS_FILES CASE INSENSITIVE)
set(TESSARO_NSIS_INSTALL_FILES "")
set(TESSARO_NSIS_DELETE_FILES "")
set(tessaro_staged "")
set(tessaro_zipped "")
foreach(tessaro_name IN LISTS TESSARO_WINDOWS_FILES)
    string(APPEND TESSARO_NSIS_INSTALL_FILES "    File \"${TESSARO_WINDOWS_STAGE}/${tessaro_name}\"\n")
    string(APPEND TESSARO_NSIS_DELETE_FILES "    Delete \"$INSTDIR\\${tessaro_name}\"\n")
    list(APPEND tessaro_staged ${TESSARO_WINDOWS_STAGE}/${tessaro_name})
    list(APPEND tessaro_zipped ${TESSARO_WINDOWS_FOLDER}/${tessaro_name})
endforeach()

set(TESSARO_NSIS_ICON ${CMAKE_CURRENT_SOURCE_DIR}/ui/icon/tessaro.ico)
set(TESSARO_NSIS_PICTURE ${TESSARO_WINDOWS_PACKAGE_DIR}/side.bmp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/installer.nsi.in ${TESSARO_WINDOWS_NSI} @ONLY)

# The installer's first and last pages show the game's side panel, whole, on the panel's own
# darkest colour: NSIS takes a 164 x 314 bitmap there.
set(tessaro_side ${CMAKE_CURRENT_SOURCE_DIR}/ui/art/2x/side.png)
add_custom_command(OUTPUT ${TESSARO_NSIS_PICTURE}
    COMMAND ${TESSARO_CONVERT} ${tessaro_side} -resize 164x314 -background "srgb(18,11,43)" -gravity center
        -extent 164x314 -type TrueColor BMP3:${TESSARO_NSIS_PICTURE}
    DEPENDS ${tessaro_side}
    COMMENT "Drawing the installer's side picture"
    VERBATIM)

# The files go into one folder as they are shipped: the same modes and the release date as
# their time, whoever builds them and whenever, so the zip is the same from every build.
set(tessaro_stamp ${TESSARO_WINDOWS_PACKAGE_DIR}/staged.stamp)
add_custom_command(OUTPUT ${tessaro_stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${TESSARO_WINDOWS_STAGE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSARO_WINDOWS_STAGE}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:tessaro> ${TESSARO_WINDOWS_LICENCE_FILES} ${TESSARO_WINDOWS_STAGE}
    COMMAND ${TESSARO_CHMOD} 0644 ${tessaro_staged}
    COMMAND ${TESSARO_CHMOD} 0755 ${TESSARO_WINDOWS_STAGE} ${TESSARO_WINDOWS_STAGE}/tessaro.exe
    COMMAND ${TESSARO_TOUCH} -d @${TESSARO_SOURCE_DATE_EPOCH} ${tessaro_staged} ${TESSARO_WINDOWS_STAGE}
    COMMAND ${CMAKE_COMMAND} -E touch ${tessaro_stamp}
    DEPENDS tessaro ${TESSARO_WINDOWS_LICENCE_FILES}
    COMMENT "Gathering tessaro.exe and the licences in ${TESSARO_WINDOWS_FOLDER}"
    VERBATIM)

# zip keeps no owner and no Unix times (-X) and no folder entries (-D); the times it keeps are
# the local time, which is UTC here.
add_custom_command(OUTPUT ${TESSARO_WINDOWS_ZIP}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${TESSARO_WINDOWS_ZIP}
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${TESSARO_ZIP} -X -D -q -9 ${TESSARO_WINDOWS_ZIP} ${tessaro_zipped}
    WORKING_DIRECTORY ${TESSARO_WINDOWS_PACKAGE_DIR}
    DEPENDS ${tessaro_stamp}
    COMMENT "Making the portable zip ${TESSARO_WINDOWS_ZIP}"
    VERBATIM)

# makensis reads no configuration of the machine's, and a warning stops the build.
add_custom_command(OUTPUT ${TESSARO_WINDOWS_SETUP}
    COMMAND ${TESSARO_MAKENSIS} -NOCONFIG -V2 -WX -INPUTCHARSET UTF8 ${TESSARO_WINDOWS_NSI}
    DEPENDS ${tessaro_stamp} ${TESSARO_WINDOWS_NSI} ${TESSARO_NSIS_ICON} ${TESSARO_NSIS_PICTURE}
    COMMENT "Making the installer ${TESSARO_WINDOWS_SETUP}"
    VERBATIM)

add_custom_target(windows_package DEPENDS ${TESSARO_WINDOWS_SETUP} ${TESSARO_WINDOWS_ZIP})
