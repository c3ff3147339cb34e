#!/usr/bin/env bash
# Sets up, builds (Release) and starts the game; arguments go to `okey`.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root/build/release"

"$root/scripts/setup-debian.sh"
"$root/scripts/build-release.sh" -DOKEY_BUILD_DESKTOP=ON okey okey-headless
exec "$build_dir/src/app/okey" "$@"
