#!/usr/bin/env bash
# Builds the Release build in build/release, compiled for the ways the game's
# own headless play takes (profile feedback): a counting build in
# build/release-profile plays hands and deals once, and its profile is kept
# for later builds. Delete build/release-profile to take it again after
# larger changes; a function changed since then only loses its profile.
# Without GCC it is a plain Release build.
# Usage: build-release.sh [-DOPTION=VALUE ...] TARGET ...
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root/build/release"
counting_dir="$root/build/release-profile"
profile="$counting_dir/profile"

options=()
targets=()
for argument in "$@"; do
  if [[ $argument == -D* ]]; then options+=("$argument"); else targets+=("$argument"); fi
done

# The counting build, with the same options but without the window, plays
# whole matches and a soak for the hands, and a spread of deals for the
# deal. The headless game keeps nothing on disk, but it gets a folder of its
# own.
take_profile() {
  cmake -S "$root" -B "$counting_dir" -DCMAKE_BUILD_TYPE=Release "${options[@]}" -DOKEY_BUILD_DESKTOP=OFF \
    -DOKEY_PROFILE=generate -DOKEY_PROFILE_DIR="$profile" || return 1
  cmake --build "$counting_dir" --target okey-headless -j"$(nproc)" || return 1
  local scratch seed mode
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/okey-profile-XXXXXX") || return 1
  headless() { XDG_DATA_HOME="$scratch" "$counting_dir/src/app/okey-headless" "$@" >/dev/null; }
  local played=true
  headless soak --seed 1 --hands 300 || played=false
  for seed in 1 2 3 4 5 6; do headless play --seed "$seed" --mode $((seed % 2 + 1)) --hands 6 || played=false; done
  for seed in 1 2 3 4 5 6 7 8; do
    for mode in 1 2 3; do headless deal --seed "$seed" --dealer $((seed % 4 + 1)) --mode "$mode" || played=false; done
  done
  rm -rf "$scratch"
  $played && touch "$profile/taken"
}

profiled=false
trained=false
if "${CXX:-c++}" --version 2>/dev/null | grep -q 'Free Software Foundation'; then
  if [[ ! -f $profile/taken ]]; then
    rm -rf "$profile"
    if take_profile; then
      trained=true
    else
      # A profile is only speed: the game is still built, as a plain build.
      echo "build-release.sh: the profile could not be taken; building without one" >&2
      rm -rf "$profile"
    fi
  fi
  [[ -f $profile/taken ]] && profiled=true
fi

if $profiled; then
  cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DOKEY_PROFILE=use -DOKEY_PROFILE_DIR="$profile" "${options[@]}"
else
  cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DOKEY_PROFILE= "${options[@]}"
fi
# What the compiler read of an older profile is not a dependency the build
# tool knows of: a new profile rebuilds everything.
clean=()
$trained && clean=(--clean-first)
cmake --build "$build_dir" "${clean[@]}" --target "${targets[@]}" -j"$(nproc)"
