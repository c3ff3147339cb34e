#!/usr/bin/env bash
# Sets up, builds (Release) and runs the game without a window; arguments go
# to `okey-headless`. The set-up and the build report on stderr, so that
# stdout is the program's own output.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root/build/release"

{
  "$root/scripts/setup-debian.sh"
  "$root/scripts/build-release.sh" okey-headless
} >&2
exec "$build_dir/src/app/okey-headless" "$@"
