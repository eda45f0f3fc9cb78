# Finds or builds the Windows library prefix. Sourced by scripts/build-windows, which sets REPO.
#
# The prefix is named by a key: a hash of the recipe (scripts/windows/libraries.sh), the source
# versions (scripts/windows/sources), the patches, the toolchain file and the versions of the
# Debian packages that build it (compilers, zlib, the host's Qt tools). It is looked for
#   1. in ~/.cache/parvane/windows/KEY/ (built or unpacked on this machine before),
#   2. as ../shared/windows/KEY.tar.zst beside the repository (left there by a developer),
# and otherwise built, which takes about half an hour on two cores. A build also leaves the
# tarball in ../shared/windows/ when that folder can be written (not in CI, whose shared folder
# is a copy).

WINDOWS_CACHE=${PARVANE_WINDOWS_CACHE:-$HOME/.cache/parvane/windows}
WINDOWS_SHARED=${PARVANE_WINDOWS_SHARED:-$REPO/../shared/windows}
WORK=$WINDOWS_CACHE/work
JOBS=${JOBS:-$(nproc)}
DEB_SRC_LIST=/etc/apt/sources.list.d/parvane-windows-src.sources

# The Debian packages whose versions shape the prefix.
TOOL_PACKAGES=(gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  binutils-mingw-w64-x86-64 libz-mingw-w64-dev qt6-base-dev-tools qt6-base-dev cmake)

tool_versions() {
  dpkg-query -W -f='${Package} ${Version}\n' "${TOOL_PACKAGES[@]}"
}

patch_files() { # [package]
  find "$REPO/scripts/windows/patches${1:+/$1}" -type f -name '*.patch' 2>/dev/null | sort
}

prefix_key() {
  {
    cat "$REPO/scripts/windows/libraries.sh" "$REPO/scripts/windows/sources" \
      "$REPO/cmake/windows-x64.cmake"
    patch_files | while read -r f; do cat "$f"; done
    tool_versions
  } | sha256sum | cut -c1-16
}

source_version() { # package
  awk -v p="$1" '$1 == p { print $2 }' "$REPO/scripts/windows/sources"
}

# A deb-src twin of the machine's Debian sources, in a file of its own removed on exit.
add_deb_src() {
  [ -f "$DEB_SRC_LIST" ] && return
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  {
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      awk 'BEGIN { RS = ""; ORS = "\n\n" }
           /(^|\n)Types:[^\n]*deb/ && /(^|\n)Suites:[^\n]*bookworm/ {
             sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$f" ] || continue
      awk '$1 == "deb" && / bookworm/ { $1 = "deb-src"; print }' "$f" | sed 's/^/# one-line: /'
    done
  } | $sudo tee "$DEB_SRC_LIST.tmp" >/dev/null
  # One-line entries are turned into stanzas apt reads alongside.
  if grep -q '^# one-line: ' "$DEB_SRC_LIST.tmp"; then
    sed -n 's/^# one-line: //p' "$DEB_SRC_LIST.tmp" |
      $sudo tee /etc/apt/sources.list.d/parvane-windows-src.list >/dev/null
    $sudo sed -i '/^# one-line: /d' "$DEB_SRC_LIST.tmp"
  fi
  $sudo mv "$DEB_SRC_LIST.tmp" "$DEB_SRC_LIST"
  trap remove_deb_src EXIT
  echo "build-windows: reading Debian's source package lists"
  $sudo apt-get update -q >/dev/null
}

remove_deb_src() {
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo rm -f "$DEB_SRC_LIST" /etc/apt/sources.list.d/parvane-windows-src.list
}

# Fetches one source package (the version asked for, else the newest older one whose files are
# all in the archive) and unpacks it, Debian's patches applied, into $2.
fetch_source() { # package destination
  local package=$1 destination=$2 want candidates version
  want=$(source_version "$package")
  mkdir -p "$WORK/downloads"
  if [ ! -f "$WORK/downloads/${package}_${want#*:}.dsc" ]; then
    add_deb_src
  fi
  candidates=$( (
    echo "$want"
    apt-cache showsrc --only-source "$package" 2>/dev/null | awk '/^Version:/ { print $2 }' |
      while read -r v; do dpkg --compare-versions "$v" lt "$want" && echo "$v"; done |
      sort -u | sort -r -V
  ) | awk '!seen[$0]++')
  for version in $candidates; do
    if [ -f "$WORK/downloads/${package}_${version#*:}.dsc" ] ||
      (cd "$WORK/downloads" &&
        apt-get source -q --download-only --only-source "$package=$version" >/dev/null 2>&1); then
      [ "$version" = "$want" ] ||
        echo "build-windows: $package $want is not in the archive; using $version"
      rm -rf "$destination"
      dpkg-source --no-check --no-copy -x "$WORK/downloads/${package}_${version#*:}.dsc" \
        "$destination" >/dev/null || return 1
      echo "$version" >"$destination.version"
      return 0
    fi
  done
  echo "build-windows: cannot fetch the source of $package" >&2
  return 1
}

apply_patches() { # package source
  local p
  for p in $(patch_files "$1"); do
    patch -d "$2" -p1 --forward --quiet <"$p" || return 1
  done
}

# The stamp of a library: its recipe, version and patches, the toolchain and tools, and the
# stamps of the libraries it needs, so a change rebuilds it and what depends on it, no more.
library_stamp() { # name package needs
  local name=$1 package=$2 needs=$3 need
  {
    declare -f "build_$name"
    echo "$package $(source_version "$package")"
    patch_files "$package" | while read -r f; do cat "$f"; done
    cat "$REPO/cmake/windows-x64.cmake"
    declare -f cmake_library autotools_library
    tool_versions
    for need in ${needs//,/ }; do
      [ "$need" = "-" ] || cat "$WORK/stamps/$need" 2>/dev/null || echo "missing $need"
    done
  } | sha256sum | cut -c1-16
}

build_libraries() {
  mkdir -p "$WORK"/{stamps,src,build,logs} "$PREFIX"
  local entry name package needs stamp failed=() need log
  for entry in "${LIBRARIES[@]}"; do
    read -r name package needs <<<"$entry"
    for need in ${needs//,/ }; do
      if [[ " ${failed[*]} " == *" $need "* ]]; then
        echo "build-windows: $name skipped: $need failed"
        failed+=("$name")
        continue 2
      fi
    done
    stamp=$(library_stamp "$name" "$package" "$needs")
    if [ "$(cat "$WORK/stamps/$name" 2>/dev/null)" = "$stamp" ]; then
      continue
    fi
    rm -f "$WORK/stamps/$name"
    log=$WORK/logs/$name.log
    echo "build-windows: building $name (log: $log)"
    local source=$WORK/src/$name build=$WORK/build/$name
    if ! {
      TIMEFORMAT="$name %R %U %S"
      # (set -e does not reach into a condition: every step is chained.)
      time (
        # A source left by a failed build is built on where it stopped.
        if [ "$package" != "-" ] && [ -f "$source.ready" ] &&
          [ "$(cat "$source.version")" = "$(source_version "$package")" ]; then
          echo "$package $(cat "$source.version")" >"$WORK/stamps/$name.version"
        elif [ "$package" != "-" ]; then
          rm -f "$source.ready"
          fetch_source "$package" "$source" && apply_patches "$package" "$source" &&
            touch "$source.ready" &&
            echo "$package $(cat "$source.version")" >"$WORK/stamps/$name.version" || exit 1
        else
          dpkg-query -W -f='${Package} ${Version}\n' libz-mingw-w64-dev \
            >"$WORK/stamps/$name.version" || exit 1
        fi
        nice -n 10 bash -c "set -euo pipefail; MINGW=$MINGW; $(declare -f cmake_library \
          autotools_library "build_$name"); build_$name '$source' '$build'"
      ) >"$log" 2>&1
    }; then
      echo "build-windows: $name FAILED; the end of its log:" >&2
      tail -n 25 "$log" >&2
      failed+=("$name")
      continue
    fi
    echo "$stamp" >"$WORK/stamps/$name"
    # The time line bash's time keyword left at the end of the log: name, wall, user, system.
    tail -n 1 "$log" >"$WORK/stamps/$name.time"
    rm -rf "$source" "$source.version" "$source.ready" "$build"
    # libtool's archives name the build folder and are of no use to CMake.
    rm -f "$PREFIX"/lib/*.la
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "build-windows: failed: ${failed[*]}" >&2
    return 1
  fi
}

# Sets PREFIX to a complete library prefix, from the cache, the shared folder or a build.
ensure_prefix() {
  # shellcheck source=libraries.sh
  source "$REPO/scripts/windows/libraries.sh"
  KEY=$(prefix_key)
  PREFIX=$WINDOWS_CACHE/$KEY
  if [ -f "$PREFIX/VERSIONS" ]; then
    echo "build-windows: library prefix $KEY from the cache ($PREFIX)"
    return
  fi
  local tarball=$WINDOWS_SHARED/$KEY.tar.zst
  if [ -f "$tarball" ]; then
    echo "build-windows: library prefix $KEY from $tarball"
    rm -rf "$PREFIX.tmp" && mkdir -p "$PREFIX.tmp"
    tar -C "$PREFIX.tmp" --zstd -xf "$tarball"
    relocate_prefix "$PREFIX.tmp" "$PREFIX"
    mv "$PREFIX.tmp" "$PREFIX"
    return
  fi
  echo "build-windows: no library prefix $KEY in the cache or in $WINDOWS_SHARED: building it"
  local started=$SECONDS
  PREFIX=$WORK/prefix
  export REPO PREFIX JOBS BOOST_ROOT=$WORK/boost
  build_libraries
  local final=$WINDOWS_CACHE/$KEY
  rm -rf "$final.tmp"
  cp -a "$PREFIX" "$final.tmp"
  # The libraries' own programs (libjpeg's cjpeg and the like) are never shipped.
  rm -f "$final.tmp"/bin/*.exe
  relocate_prefix "$final.tmp" "$final" "$PREFIX"
  {
    echo "# Parvane's Windows library prefix $KEY, built $(date -u +%Y-%m-%dT%H:%MZ)"
    echo "# Debian source packages used:"
    cat "$WORK"/stamps/*.version
    echo "# Built with:"
    tool_versions
  } >"$final.tmp/VERSIONS"
  mv "$final.tmp" "$final"
  PREFIX=$final
  echo "build-windows: library prefix built in $((SECONDS - started)) s:" \
    "$(du -sh "$PREFIX" | cut -f1) in $PREFIX"
  # Each library's last build, wherever it happened.
  cat "$WORK"/stamps/*.time | awk '
    { printf "build-windows:   %-10s %6.0f s wall %6.0f s CPU\n", $1, $2, $3 + $4; w += $2; c += $3 + $4 }
    END { printf "build-windows:   %-10s %6.0f s wall %6.0f s CPU\n", "all", w, c }' 
  if [ "${CI:-}" != "true" ] && mkdir -p "$WINDOWS_SHARED" 2>/dev/null && [ -w "$WINDOWS_SHARED" ]; then
    rm -f "$WINDOWS_SHARED"/*.tar.zst.tmp
    tar -C "$PREFIX" -cf - . | zstd -q -T0 -12 -o "$tarball.tmp"
    mv "$tarball.tmp" "$tarball"
    # Older prefixes are of no more use to anyone.
    find "$WINDOWS_SHARED" -name '*.tar.zst' ! -name "$KEY.tar.zst" -delete
    echo "build-windows: wrote $tarball ($(du -h "$tarball" | cut -f1))"
  fi
}

# Libraries' CMake and pkg-config files name the folder they were installed into: point them
# at the prefix's place on this machine.
relocate_prefix() { # folder final-path [built-path]
  local folder=$1 final=$2 built=${3:-}
  [ -n "$built" ] || built=$(sed -n 's/^prefix=//p' "$folder/lib/pkgconfig/zlib.pc")
  [ "$built" = "$final" ] && return
  grep -rlF --null "$built" "$folder/lib/pkgconfig" "$folder/lib/cmake" 2>/dev/null |
    xargs -0 -r sed -i "s|$built|$final|g"
}
