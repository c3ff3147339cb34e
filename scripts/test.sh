#!/usr/bin/env bash
# Sets up, builds the CI configuration (sanitizers, warnings as errors) and
# runs every test. The exit status is ctest's.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root/build/ci"
jobs=$(nproc)

"$root/scripts/setup-debian.sh"
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=CI
cmake --build "$build_dir" -j"$jobs"

ctest_command=(ctest --test-dir "$build_dir" --output-on-failure -j"$jobs")
# Tests that draw need an X display; a machine without one gets a virtual one.
if [[ -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null; then
  ctest_command=(xvfb-run -a "${ctest_command[@]}")
fi
exec "${ctest_command[@]}"
