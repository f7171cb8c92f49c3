#!/usr/bin/env bash
# A developer's check, kept out of CI: a text-recognition program (Debian's
# tesseract-ocr) reads the header's captions ("Home", "Collection", "Store")
# on the picture the menus' tests take of the home screen. Exits 1 when one
# is not read, 2 when tesseract is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v tesseract >/dev/null; then
  echo "tesseract is not installed (apt-get install tesseract-ocr)" >&2
  exit 2
fi
build=${SKARNHOLD_BUILD_DIR:-build/release}
cmake --build "$build" -j 6 --target menus_tests >/dev/null
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
SKARNHOLD_UI_SNAPSHOTS="$pictures" "$build/menus/menus_tests" --gtest_filter='HomePicture.*' >/dev/null
read_text=$(tesseract "$pictures/menus_home_picture.png" - 2>/dev/null)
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
