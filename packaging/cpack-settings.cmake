# Read by cpack before it makes the package: every time in the package is the release date's.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_TESSARO_SOURCE_DATE_EPOCH}")
