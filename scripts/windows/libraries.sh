# The Windows library prefix: what Parvane links and loads on Windows, cross-built from Debian
# 12's source packages (versions in scripts/windows/sources). Sourced by scripts/build-windows.
# Each build_NAME function builds one library from its unpacked source ($1) in a build folder
# ($2) and installs it into $PREFIX. This file's text, the versions, the patches and the
# toolchain file make up the prefix's key: change any of them and the prefix is built anew.
#
# Kept lean on purpose (a cold build has to fit CI): only the libraries, Qt modules and plugins
# the program and its tests load, no examples, tests, tools or documentation of the libraries.

# name, source package ("-" for none), the libraries it needs (built first).
LIBRARIES=(
  "zlib - -"
  "libpng libpng1.6 zlib"
  "libjpeg libjpeg-turbo -"
  "freetype freetype zlib,libpng"
  "libsodium libsodium -"
  "qpdf qpdf zlib,libjpeg"
  "boost boost1.81 zlib"
  "mdds mdds -"
  "orcus liborcus boost,mdds,zlib"
  "qtbase qt6-base zlib,libpng,libjpeg,freetype"
  "googletest googletest -"
  "poppler poppler qtbase,freetype,libjpeg,libpng,zlib"
)

MINGW=x86_64-w64-mingw32

# A CMake project configured with the cross toolchain for a release build into $PREFIX.
cmake_library() {
  local source=$1 build=$2
  shift 2
  cmake -G Ninja -S "$source" -B "$build" -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$REPO/cmake/windows-x64.cmake" -DPARVANE_WINDOWS_PREFIX="$PREFIX" \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_BUILD_TYPE=Release "$@"
}

# An autotools project configured for the cross compilers into $PREFIX.
autotools_library() {
  local source=$1 build=$2
  shift 2
  mkdir -p "$build"
  (cd "$build" && "$source/configure" --host=$MINGW --prefix="$PREFIX" \
    --disable-static --enable-shared --disable-dependency-tracking \
    CC=$MINGW-gcc-posix CXX=$MINGW-g++-posix \
    PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig" PKG_CONFIG_PATH= "$@")
}

# zlib comes built for mingw in Debian (libz-mingw-w64-dev): copied in, so the prefix holds all
# the program needs, with a zlib.pc for the libraries that ask pkg-config for it.
build_zlib() {
  local sysroot=/usr/$MINGW
  mkdir -p "$PREFIX"/{bin,lib/pkgconfig,include}
  cp "$sysroot/include/zlib.h" "$sysroot/include/zconf.h" "$PREFIX/include/"
  cp "$sysroot/lib/libz.dll.a" "$PREFIX/lib/"
  cp "$sysroot/lib/zlib1.dll" "$PREFIX/bin/"
  local version
  version=$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$sysroot/include/zlib.h")
  cat > "$PREFIX/lib/pkgconfig/zlib.pc" <<PC
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: zlib
Description: zlib compression library
Version: $version
Libs: -L\${libdir} -lz
Cflags: -I\${includedir}
PC
}

build_libpng() {
  cmake_library "$1" "$2" -DPNG_SHARED=ON -DPNG_STATIC=OFF -DPNG_TESTS=OFF \
    -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_EXECUTABLES=ON -DSKIP_INSTALL_FILES=OFF
  cmake --build "$2" --target png
  cmake --install "$2"
}

build_libjpeg() {
  # The SIMD code needs nasm and only speeds up pictures inside PDF forms.
  cmake_library "$1" "$2" -DENABLE_SHARED=ON -DENABLE_STATIC=OFF -DWITH_SIMD=OFF \
    -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF
  # (Its install wants the small programs built too.)
  cmake --build "$2"
  cmake --install "$2"
}

build_freetype() {
  cmake_library "$1" "$2" -DBUILD_SHARED_LIBS=ON -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake --build "$2"
  cmake --install "$2"
}

build_libsodium() {
  # Debian's source carries no generated configure script.
  (cd "$1" && autoreconf -fi)
  autotools_library "$1" "$2"
  make -C "$2" -j"$JOBS"
  make -C "$2" install
}

build_qpdf() {
  # Only the library: its programs are never shipped. Its crypto is qpdf's own.
  cmake_library "$1" "$2" -DBUILD_STATIC_LIBS=OFF -DBUILD_DOC=OFF -DREQUIRE_CRYPTO_NATIVE=ON \
    -DUSE_IMPLICIT_CRYPTO=OFF -DINSTALL_EXAMPLES=OFF -DINSTALL_MANUAL=OFF -DINSTALL_PKGCONFIG=ON
  cmake --build "$2" --target libqpdf
  # Its lib component also installs the compiler's runtime DLLs that it copies for qpdf.exe,
  # which is not built: the downloads take those from the compiler themselves.
  mkdir -p "$2/qpdf/extra-dlls"
  cmake --install "$2" --component lib
  cmake --install "$2" --component dev
  # On Windows the DLL and its import library fall outside both (qpdf names them by the
  # LIBRARY type, which a DLL is not): they come with the unnamed component.
  cmake --install "$2" --component Unspecified
}

# Only the three boost libraries orcus links, built with boost's own b2 (bootstrapped for this
# machine). The headers are needed only to build orcus, so they stay in the build folder.
build_boost() {
  # Debian's source leaves out b2's generated parser, as its own build does: made with bison.
  (cd "$1/tools/build" && bison -y -d -o src/engine/jamgram.cpp src/engine/jamgram.y)
  (cd "$1" && ./bootstrap.sh --with-toolset=gcc)
  echo "using gcc : mingw : $MINGW-g++-posix ;" >"$1/parvane-user-config.jam"
  (cd "$1" && ./b2 --user-config=parvane-user-config.jam -j"$JOBS" -d0 \
    --build-dir="$2" --prefix="$2/install" --layout=system \
    toolset=gcc-mingw target-os=windows address-model=64 architecture=x86 \
    variant=release link=shared threading=multi runtime-link=shared \
    --with-filesystem --with-iostreams --with-system \
    -sNO_BZIP2=1 -sNO_LZMA=1 -sNO_ZSTD=1 \
    -sZLIB_INCLUDE="$PREFIX/include" -sZLIB_LIBPATH="$PREFIX/lib" install)
  mkdir -p "$PREFIX/bin" "$PREFIX/lib"
  cp "$2"/install/lib/*.dll "$PREFIX/bin/"
  cp "$2"/install/lib/*.dll.a "$PREFIX/lib/"
  rm -rf "$BOOST_ROOT"
  mv "$2/install" "$BOOST_ROOT"
}

build_mdds() {
  # Headers only; its pkg-config file beside the others, where orcus looks.
  (cd "$1" && ./configure --prefix="$PREFIX" --disable-docs)
  make -C "$1" install
  mkdir -p "$PREFIX/lib/pkgconfig"
  mv "$PREFIX/share/pkgconfig/mdds-2.0.pc" "$PREFIX/lib/pkgconfig/"
}

build_orcus() {
  # The spreadsheet payee import reads the files with orcus's parsers; its own spreadsheet
  # model (ixion), Python module and tools are not needed.
  autotools_library "$1" "$2" --disable-spreadsheet-model --disable-python --without-tools \
    --disable-werror --with-boost="$BOOST_ROOT" \
    CPPFLAGS="-I$PREFIX/include" LDFLAGS="-L$PREFIX/lib"
  make -C "$2" -j"$JOBS"
  make -C "$2" install
}

# Qt's DirectWrite font database is built into QtGui only together with Direct2D, yet the
# windows platform plugin links it whenever DirectWrite is on: both off, the plugin uses the
# GDI font database, which Qt 6.4 uses by default anyway.
build_qtbase() {
  cmake_library "$1" "$2" -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_network=ON -DFEATURE_testlib=ON \
    -DFEATURE_xml=ON -DFEATURE_sql=OFF -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF \
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF \
    -DFEATURE_openssl=OFF -DFEATURE_schannel=ON -DFEATURE_zstd=OFF \
    -DFEATURE_system_zlib=ON -DFEATURE_system_png=ON -DFEATURE_system_jpeg=ON \
    -DFEATURE_freetype=ON -DFEATURE_system_freetype=ON \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_androiddeployqt=OFF
  cmake --build "$2" --parallel "$JOBS"
  cmake --install "$2"
}

build_googletest() {
  cmake_library "$1" "$2" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -DBUILD_SHARED_LIBS=OFF
  cmake --build "$2"
  cmake --install "$2"
}

build_poppler() {
  # The core and its Qt 6 front end (which CMake turns off, saying little, without Qt Test),
  # with freetype and the JPEG decoder; none of the optional libraries.
  cmake_library "$1" "$2" -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DENABLE_QT6=ON -DENABLE_QT5=OFF -DENABLE_CPP=OFF -DENABLE_GLIB=OFF -DENABLE_UTILS=OFF \
    -DENABLE_GOBJECT_INTROSPECTION=OFF -DENABLE_GTK_DOC=OFF -DENABLE_BOOST=OFF \
    -DENABLE_LIBOPENJPEG=none -DENABLE_DCTDECODER=libjpeg -DENABLE_LCMS=OFF \
    -DENABLE_LIBCURL=OFF -DENABLE_NSS3=OFF -DENABLE_GPGME=OFF -DENABLE_LIBTIFF=OFF \
    -DENABLE_ZLIB_UNCOMPRESS=OFF -DWITH_Cairo=OFF -DWITH_NSS3=OFF -DFONT_CONFIGURATION=win32 \
    -DBUILD_GTK_TESTS=OFF -DBUILD_QT5_TESTS=OFF -DBUILD_QT6_TESTS=OFF -DBUILD_CPP_TESTS=OFF \
    -DBUILD_MANUAL_TESTS=OFF -DRUN_GPERF_IF_PRESENT=OFF -DENABLE_UNSTABLE_API_ABI_HEADERS=OFF
  grep -q '^ENABLE_QT6:BOOL=ON' "$2/CMakeCache.txt"
  cmake --build "$2"
  cmake --install "$2"
  test -f "$PREFIX/lib/pkgconfig/poppler-qt6.pc"
}
