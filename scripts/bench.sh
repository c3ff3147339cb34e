#!/usr/bin/env bash
# Sets up, builds the benchmarks (Release) and runs each of them; arguments
# go to every benchmark program (e.g. --benchmark_filter=Frames). Then
# measures the window's start-up: from start to the bet panel on view, as a
# returning player (the advert question answered) sees it, the median of
# five runs as started, with --software and with OpenGL.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root/build/release"

"$root/scripts/setup-debian.sh"
# Each bench/*.cpp is one program of the same name.
benches=()
for source in "$root"/bench/*.cpp; do
  benches+=("$(basename "$source" .cpp)")
done
"$root/scripts/build-release.sh" "${benches[@]}" okey
# The window's programs need a display: a virtual one when there is none.
display=()
if [[ -z "${DISPLAY:-}" ]]; then
  display=(xvfb-run -a -s "-screen 0 1920x1080x24")
fi
for bench in "${benches[@]}"; do
  "${display[@]}" "$build_dir/bench/$bench" "$@"
done

data=$(mktemp -d "${TMPDIR:-/tmp}/okey-bench-XXXXXX")
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/okey"
echo limited >"$data/okey/consent"
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# As a player starts it, with --software, and with OpenGL asked for by name
# (which the game otherwise leaves where OpenGL has no GPU behind it).
for way in default software opengl; do
  flags=(--quit-at-bet-panel)
  environment=()
  [[ $way == software ]] && flags+=(--software)
  [[ $way == opengl ]] && environment=(SDL_RENDER_DRIVER=opengl)
  runs=()
  for _ in 1 2 3 4 5; do
    runs+=("$(env XDG_DATA_HOME="$data" "${environment[@]}" "${display[@]}" "$build_dir/src/app/okey" "${flags[@]}")")
  done
  ms=$(printf '%s\n' "${runs[@]}" | sed -n 's/.* after \([0-9]*\) ms.*/\1/p' | median)
  mb=$(printf '%s\n' "${runs[@]}" | sed -n 's/.* peak memory \([0-9]*\) MB.*/\1/p' | median)
  renderer=$(printf '%s\n' "${runs[@]}" | sed -n 's/.* MB, \(.*\) renderer$/\1/p' | sort -u | paste -sd/)
  echo "start-up to the bet panel ($way: $renderer renderer): ${ms} ms, peak memory ${mb} MB (median of 5)"
done
