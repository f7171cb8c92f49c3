# Sourced by format.sh and check_format.sh: cpp_files [FILE...] prints the
# given files, or else every .h and .cpp file git tracks (so never a build
# directory), NUL-separated.
cpp_files() {
  if [ $# -gt 0 ]; then
    printf '%s\0' "$@"
  else
    git ls-files -z -- '*.h' '*.cpp'
  fi
}
