# Run by cpack on the package it has made: dpkg-deb builds it again from the same files, as
# Debian's own packages are built. The data archive then starts with its ./ folder, both archives
# are xz, and every time in them is the release date's.
if(NOT CPACK_TESSARO_DPKG_DEB)
    message(FATAL_ERROR "dpkg-deb makes the package: install dpkg (scripts/install-deps.sh)")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(tree "${package}.tree")
    file(REMOVE_RECURSE "${tree}")
    # Unpacked under the usual umask whatever the user's, so the modes stay the package's.
    execute_process(
        COMMAND sh -c "umask 022 && exec \"$0\" \"$@\"" "${CPACK_TESSARO_DPKG_DEB}" --raw-extract "${package}" "${tree}"
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(
        COMMAND find "${tree}" -exec touch --no-dereference "--date=@${CPACK_TESSARO_SOURCE_DATE_EPOCH}" {} +
        COMMAND_ERROR_IS_FATAL ANY)
    # One thread, so that xz cuts the archive the same way on every machine.
    execute_process(
        COMMAND "${CPACK_TESSARO_DPKG_DEB}" --root-owner-group -Zxz --threads-max=1 --build "${tree}" "${package}"
        OUTPUT_QUIET
        COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
endforeach()
