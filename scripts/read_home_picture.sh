#!/usr/bin/env bash
# A developer's check, kept out of CI: a text-recognition program (Debian's
# tesseract-ocr) reads the header's captions ("Home", "Collection", "Store")
# on the home picture of the menus tour (assets/input/menus_tour.txt, as the
# client runs it). Exits 1 when one is not read, 2 when tesseract is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v tesseract >/dev/null; then
  echo "tesseract is not installed (apt-get install tesseract-ocr)" >&2
  exit 2
fi
build=${SKARNHOLD_BUILD_DIR:-build/release}
cmake --build "$build" -j 4 --target skarnhold >/dev/null
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
"$build/app/skarnhold" --autoplay --timeout 240 --player assets/input/returning_guest.json \
  --input assets/input/menus_tour.txt --journal ui.tooltips,tutorial.ui --snapshots "$pictures" >/dev/null
read_text=$(tesseract "$pictures/home.png" - 2>/dev/null)
missing=0
for caption in Home Collection Store; do
  if grep -qw "$caption" <<<"$read_text"; then
    echo "read: $caption"
  else
    echo "not read: $caption"
    missing=1
  fi
done
exit "$missing"
