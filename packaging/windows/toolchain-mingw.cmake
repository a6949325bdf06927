# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers, in their POSIX-threads
# flavour, which Qt needs for std::thread and std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TESSARO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TESSARO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TESSARO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TESSARO_MINGW}-windres)

# Libraries and headers come from the MinGW root and the Qt built for Windows, never from the
# build machine; the programs that run during the build are the build machine's own.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TESSARO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The Qt built for Windows (packaging/windows/build-qt.sh) is found like the MinGW libraries.
# The tools it runs during the build (moc, rcc, uic) are the build machine's Qt of the same
# version.
if(TESSARO_WINDOWS_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH ${TESSARO_WINDOWS_QT})
    list(APPEND CMAKE_PREFIX_PATH ${TESSARO_WINDOWS_QT})
    set(QT_HOST_PATH /usr CACHE PATH "The build machine's Qt, whose tools the build runs")
    if(NOT QT_HOST_PATH_CMAKE_DIR)
        # Debian keeps the CMake files of its Qt in the build machine's multiarch folder.
        execute_process(COMMAND gcc -print-multiarch OUTPUT_VARIABLE tessaro_multiarch
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${tessaro_multiarch}/cmake CACHE PATH
            "Where the CMake files of the build machine's Qt are")
    endif()
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TESSARO_WINDOWS_QT)
