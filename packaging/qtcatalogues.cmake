# Qt's own words (the message boxes' Yes and No, the save dialog) in the game's languages, carried
# inside the program under :/i18n beside the game's catalogues, so that the one-file Windows game
# holds them too. They are copied from the build machine's Qt: Debian's qt6-translations-l10n
# puts them in /usr/share/qt6/translations. The Qt built for Windows has none, and the build
# machine's Qt is of the same version.

find_path(TESSARO_QT_TRANSLATIONS qtbase_de.qm
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}" "${QT_HOST_PATH}/share/qt6/translations"
          /usr/share/qt6/translations
    NO_CMAKE_FIND_ROOT_PATH
    DOC "Where Qt's own catalogues (qtbase_<language>.qm) are copied from")
if(NOT TESSARO_QT_TRANSLATIONS)
    message(FATAL_ERROR "Qt's catalogues (qtbase_de.qm and the rest) were not found: install "
                        "qt6-translations-l10n (scripts/install-deps.sh), or give their folder as "
                        "TESSARO_QT_TRANSLATIONS")
endif()

# Adds qtbase_<language>.qm of each language to target's resources. A language Qt has no
# catalogue of shows Qt's words in English; the build says which.
function(tessaro_qt_catalogues target)
    set(catalogues "")
    foreach(language IN LISTS ARGN)
        set(file qtbase_${language}.qm)
        if(EXISTS "${TESSARO_QT_TRANSLATIONS}/${file}")
            configure_file("${TESSARO_QT_TRANSLATIONS}/${file}" "${CMAKE_CURRENT_BINARY_DIR}/qtcatalogues/${file}" COPYONLY)
            list(APPEND catalogues "${CMAKE_CURRENT_BINARY_DIR}/qtcatalogues/${file}")
        else()
            message(WARNING "Qt has no catalogue ${file} in ${TESSARO_QT_TRANSLATIONS}: Qt's words stay English in ${language}")
        endif()
    endforeach()
    qt_add_resources(${target} "qtcatalogues" PREFIX "/i18n" BASE "${CMAKE_CURRENT_BINARY_DIR}/qtcatalogues"
                     FILES ${catalogues})
endfunction()
