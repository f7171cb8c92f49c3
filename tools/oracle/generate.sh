#!/usr/bin/env bash
# Regenerates the golden vectors in sim/values/testdata/ from the managed runtime the
# backend runs on. A development tool only: needs `mcs` and `mono`
# (Debian: mono-mcs); the build and the tests never do.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../../sim/values/testdata"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# Every program writes the provenance line of oracle_header.cs first.
build() { mcs -nologo -optimize+ -r:System.Numerics -out:"$work/$1.exe" "$here/$1.cs" "$here/oracle_header.cs"; }

build decimal_vectors
mono "$work/decimal_vectors.exe" "$out/decimal_vectors.txt" 800

for program in random_vectors sort_vectors rounding_vectors; do
  if [ -f "$here/$program.cs" ]; then
    build "$program"
    mono "$work/$program.exe" "$out/${program}.txt"
  fi
done
ls -l "$out"
