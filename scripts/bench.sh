#!/usr/bin/env bash
# Sets up, builds the benchmarks (Release) and runs each of them; arguments
# go to every benchmark program (e.g. --benchmark_filter=Frames).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root/build/release"

"$root/scripts/setup-debian.sh"
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release
# Each bench/*.cpp is one program of the same name.
benches=()
for source in "$root"/bench/*.cpp; do
  benches+=("$(basename "$source" .cpp)")
done
cmake --build "$build_dir" --target "${benches[@]}" -j"$(nproc)"
for bench in "${benches[@]}"; do
  "$build_dir/bench/$bench" "$@"
done
