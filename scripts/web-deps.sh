#!/usr/bin/env bash
# Builds the C++ library the web build links (pugixml) with emscripten, from Debian's source
# package, once, into a cache folder outside the build tree that survives between runs:
# ${VITANOR_WEB_CACHE:-~/.cache/vitanor-web}/deps-<version>. Prints that folder's path last.
# The sources come through apt with a private source list (the system's own, as deb-src), so the
# machine's apt configuration is left alone.
set -euo pipefail

cache=${VITANOR_WEB_CACHE:-$HOME/.cache/vitanor-web}
pugixml_version=1.13-0.2
prefix=$cache/deps-pugixml-$pugixml_version
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/work
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/src"

# Every Debian entry of the system's sources, as deb-src.
sources=$work/apt/sources.list
: >"$sources"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] || continue
  case "$file" in
  *.sources)
    awk -v out="$sources" '
      /^URIs:/ { uri = $2 } /^Suites:/ { $1 = ""; suites = $0 } /^Components:/ { $1 = ""; comps = $0 }
      /^$/ { flush() } END { flush() }
      function flush(  n, s, i) { if (uri != "") { n = split(suites, s, " ");
        for (i = 1; i <= n; i++) print "deb-src " uri " " s[i] comps >> out } uri = "" }' "$file" ;;
  *) sed -n 's/^deb \(.*\)/deb-src \1/p' "$file" >>"$sources" ;;
  esac
done
apt_options=(-o Dir::Etc::SourceList="$sources" -o Dir::Etc::SourceParts=/dev/null
  -o Dir::State::Lists="$work/apt/lists" -o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" -q update >&2
(cd "$work/src" && apt-get "${apt_options[@]}" -q --download-only source \
  "pugixml=$pugixml_version" >&2 &&
  for dsc in *.dsc; do dpkg-source --no-check -x "$dsc" >&2; done)

jobs=${VITANOR_JOBS:-$(($(nproc) < 6 ? $(nproc) : 6))}
flags="-Oz -fwasm-exceptions"

# pugixml, compiled as C++ with the app's exception mode.
pugixml_src=$(echo "$work"/src/pugixml-*/)
emcmake cmake -S "$pugixml_src" -B "$work/pugixml-build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
  -DPUGIXML_BUILD_TESTS=OFF >&2
cmake --build "$work/pugixml-build" -j "$jobs" >&2
cmake --install "$work/pugixml-build" >&2

# The licences of what is linked into the shipped program.
mkdir -p "$prefix/licences"
cp "$pugixml_src"/debian/copyright "$prefix/licences/pugixml.copyright"
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
