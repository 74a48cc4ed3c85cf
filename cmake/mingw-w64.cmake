# Tool chain file: Debian's MinGW-w64, in the variant whose standard library has threads.
#
# LUMO_WINDOWS_PREFIX names the folder with Qt, SphinxBase and json-parser for Windows, as
# scripts/windows-deps makes it, or LUMO_WINDOWS_PREFIX_FILE the file into which that script wrote
# its name. Its Qt was cross-built, so the tools in its bin folder (moc, rcc, qmlcachegen) run here.
# What it lacks comes from this machine: lrelease and lupdate.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT LUMO_WINDOWS_PREFIX AND LUMO_WINDOWS_PREFIX_FILE)
    file(STRINGS ${LUMO_WINDOWS_PREFIX_FILE} LUMO_WINDOWS_PREFIX LIMIT_COUNT 1)
endif()
if(NOT LUMO_WINDOWS_PREFIX)
    message(FATAL_ERROR "Name the Windows dependencies in LUMO_WINDOWS_PREFIX (scripts/windows-deps)")
endif()
# The compiler checks build projects of their own, which need to know it too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LUMO_WINDOWS_PREFIX)

# Libraries and packages only from the prefix and MinGW; programs only from this machine.
set(CMAKE_FIND_ROOT_PATH ${LUMO_WINDOWS_PREFIX} /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_PREFIX_PATH ${LUMO_WINDOWS_PREFIX})
set(ENV{PKG_CONFIG_LIBDIR} ${LUMO_WINDOWS_PREFIX}/lib/pkgconfig)
# The prefix is this system's /usr: its headers are found by their folder, as <json-parser/json.h>.
set(CMAKE_C_STANDARD_INCLUDE_DIRECTORIES ${LUMO_WINDOWS_PREFIX}/include)
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${LUMO_WINDOWS_PREFIX}/include)
set(ENV{PKG_CONFIG_PATH} "")

# Qt's translation tools are the same for every system; this Qt was built without them.
set(Qt5LinguistTools_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake/Qt5LinguistTools
    CACHE PATH "Qt's translation tools for this machine")
