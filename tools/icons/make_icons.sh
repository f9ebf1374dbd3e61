#!/usr/bin/env bash
# Draws the app's PNG icons from its own artwork in resources/icons (see SOURCE.md there) with
# librsvg's rsvg-convert: the plain mark at 256 and 512 px, the maskable mark at 512 px, and the
# maskable mark at 180 px for iOS home screens, which fill transparent corners with black.
#   tools/icons/make_icons.sh
set -euo pipefail
cd "$(dirname "$0")/../../resources/icons"
rsvg-convert -w 256 -h 256 vitanor.svg -o vitanor.png
rsvg-convert -w 512 -h 512 vitanor.svg -o vitanor-512.png
rsvg-convert -w 512 -h 512 vitanor-maskable.svg -o vitanor-maskable-512.png
rsvg-convert -w 180 -h 180 vitanor-maskable.svg -o vitanor-apple-touch.png
