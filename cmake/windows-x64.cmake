# Cross-building for 64-bit Windows on Debian with the mingw-w64 compilers (the "posix" thread
# model, which std::thread and Qt need). Used for the Windows libraries (scripts/build-windows)
# and for Parvane itself (the "windows" preset). PARVANE_WINDOWS_PREFIX names the library
# prefix; it is searched before the compiler's own folder (which holds Debian's zlib).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PARVANE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PARVANE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PARVANE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${PARVANE_MINGW}-windres)
set(CMAKE_AR ${PARVANE_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${PARVANE_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT PARVANE_WINDOWS_PREFIX AND DEFINED ENV{PARVANE_WINDOWS_PREFIX})
  set(PARVANE_WINDOWS_PREFIX $ENV{PARVANE_WINDOWS_PREFIX})
endif()
# try_compile projects see the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PARVANE_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH ${PARVANE_WINDOWS_PREFIX} /usr/${PARVANE_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only the prefix's .pc files, never the build machine's.
if(PARVANE_WINDOWS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} ${PARVANE_WINDOWS_PREFIX}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_PATH} "")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()

# Qt's host tools (moc, rcc, uic) come from the build machine's Qt of the same version.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# Tests and tools of a cross build run under Wine.
find_program(PARVANE_WINE NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(PARVANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PARVANE_WINE})
endif()
