# How the game is compiled and linked: with the hardening Debian gives its own packages, and with
# no library search path of its own.

# Qt's standard project setup gives every program a search path beside itself and in ../lib. The
# game needs none: it links Qt and the system's libraries, which the dynamic linker finds where
# they are installed.
set(CMAKE_INSTALL_RPATH "")

if(NOT UNIX OR APPLE OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()

option(TESSARO_BIND_NOW "Resolve every library function when the game starts (-z now), not at its first call" ON)

# A string bound for printf must be a literal, and functions with arrays or addresses of locals
# check their stack frame before they return.
add_compile_options(-Wformat -Werror=format-security -fstack-protector-strong)

include(CheckCXXCompilerFlag)
# A large stack frame is touched page by page, so it cannot jump over the guard page into other
# memory.
check_cxx_compiler_flag(-fstack-clash-protection TESSARO_HAS_STACK_CLASH_PROTECTION)
if(TESSARO_HAS_STACK_CLASH_PROTECTION)
    add_compile_options(-fstack-clash-protection)
endif()

# Indirect jumps and returns land only where the code says they may, on processors that check.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
    check_cxx_compiler_flag(-fcf-protection TESSARO_HAS_CF_PROTECTION)
    if(TESSARO_HAS_CF_PROTECTION)
        add_compile_options(-fcf-protection)
    endif()
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    check_cxx_compiler_flag(-mbranch-protection=standard TESSARO_HAS_BRANCH_PROTECTION)
    if(TESSARO_HAS_BRANCH_PROTECTION)
        add_compile_options(-mbranch-protection=standard)
    endif()
endif()

# The C library checks the sizes of what it copies where the compiler knows them. That takes an
# optimised build, and the sanitizers check the same things in their own way.
if(NOT TESSARO_SANITIZE)
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()

# The relocated data goes read-only once the program is loaded; with -z now that includes the
# table of library functions, all resolved before main().
add_link_options(-Wl,-z,relro)
if(TESSARO_BIND_NOW)
    add_link_options(-Wl,-z,now)
endif()
