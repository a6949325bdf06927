# How the Windows game is compiled and linked: one executable that needs nothing but Windows' own
# libraries, hardened as far as MinGW-w64 and the PE format go.

# The C++ runtime, the compiler's support library and the threads library go into the
# executable, as the static Qt does, so the game is one file that runs where it is put.
add_link_options(-static -static-libgcc -static-libstdc++)

# A string bound for printf must be a literal, and functions with arrays or addresses of locals
# check their stack frame before they return (MinGW's libssp, linked in with the rest).
add_compile_options(-Wformat -Werror=format-security -fstack-protector-strong)
add_link_options(-fstack-protector-strong)
# The C library checks the sizes of what it copies where the compiler knows them.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)

# The executable may be loaded anywhere in the address space, at a random place above 4 GiB, and
# its data is never run as code: Windows' ASLR, high-entropy ASLR and DEP.
add_link_options(-Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)

# The static Qt's platform, style and picture plugins are linked into each program that needs
# them: the game has the Windows platform and the Windows styles; tests also run offscreen.
function(tessaro_windows_plugins target)
    qt_import_plugins(${target}
        INCLUDE_BY_TYPE platforms Qt6::QWindowsIntegrationPlugin Qt6::QOffscreenIntegrationPlugin
        INCLUDE_BY_TYPE styles Qt6::QWindowsVistaStylePlugin
        EXCLUDE_BY_TYPE imageformats)
endfunction()

# The players' game goes out without its symbols, as Debian strips its own.
add_link_options($<$<CONFIG:Release,MinSizeRel>:-s>)
