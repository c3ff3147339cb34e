#!/usr/bin/env bash
# Sets up, builds (Release) and starts the game; arguments go to `okey`.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root/build/release"

"$root/scripts/setup-debian.sh"
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DOKEY_BUILD_DESKTOP=ON
cmake --build "$build_dir" --target okey okey-headless -j"$(nproc)"
exec "$build_dir/src/app/okey" "$@"
