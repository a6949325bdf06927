# Run by cpack on the package it has made: dpkg-deb builds it again from the same files, as
# Debian's own packages are built. The data archive then starts with its ./ folder, both archives
# are xz, and every time in them is the release date's.
if(NOT CPACK_TESSARO_DPKG_DEB)
    message(FATAL_ERROR "dpkg-deb makes the package: install dpkg (scripts/install-deps.sh)")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(tree "${package}.tree")
    file(REMOVE_RECURSE "${tree}")
    # Unpacked under the usual umask whatever the user's.
    execute_process(
        COMMAND sh -c "umask 022 && exec \"$0\" \"$@\"" "${CPACK_TESSARO_DPKG_DEB}" --raw-extract "${package}" "${tree}"
        COMMAND_ERROR_IS_FATAL ANY)
    # The modes are set, not taken from the builder's umask: folders and programs open to all,
    # every other file read by all.
    foreach(modes IN ITEMS "-type;d;0755" "-type;f;-perm;/111;0755" "-type;f;!;-perm;/111;0644")
        list(POP_BACK modes mode)
        execute_process(COMMAND find "${tree}" ${modes} -exec chmod ${mode} {} +
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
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
