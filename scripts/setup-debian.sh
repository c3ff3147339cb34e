#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the game need,
# but only those that are missing, so a set-up machine runs no apt at all.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libpng-dev libx11-dev fonts-dejavu-core
  librsvg2-dev libcairo2-dev libtcmalloc-minimal4
  xvfb xauth xdotool libgl1-mesa-dri
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if ((EUID != 0)); then
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing the missing Debian packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
log=$(mktemp "${TMPDIR:-/tmp}/okey-setup-XXXXXX.log")
# Only what is missing, without recommended extras, and no package already
# installed is upgraded for it. The package lists are refreshed only when
# the ones at hand no longer lead to the packages.
install=(apt-get install -y --no-install-recommends --no-upgrade "${missing[@]}")
if ! "${install[@]}" >"$log" 2>&1; then
  if ! { apt-get update && "${install[@]}"; } >>"$log" 2>&1; then
    cat "$log" >&2
    echo "Installing failed; apt-get's output is above and in $log" >&2
    exit 1
  fi
fi
rm -f "$log"
