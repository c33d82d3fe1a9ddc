#!/usr/bin/env bash
# The program's start-up: CPU time from launch until a small page (4 KiB) is shown and the program
# is idle, and the time until its window is mapped, each launch on a display, home and session bus
# of its own (the peer benchmark's measure.sh). Prints each run and the medians.
# usage: bench/startup.sh [RUNS] [PROGRAM]
#   PROGRAM: a built kestrovan (default: a Release build in build-bench/, as bench/run.sh makes)
#   PEERBENCH: the peer benchmark tools' folder (default ../shared/peerbench)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
peer="${PEERBENCH:-$root/../shared/peerbench}"
runs="${1:-11}"
program="${2:-}"
[[ -x "$peer/measure.sh" ]] || { echo "startup.sh: no peer benchmark tools in $peer" >&2; exit 1; }
if [[ -z $program ]]; then
    cmake -S "$root" -B "$root/build-bench" -G Ninja -DKV_BENCH=ON -DKV_TESTS=OFF \
        -DCMAKE_BUILD_TYPE=Release >/dev/null
    ninja -C "$root/build-bench" -j2 kestrovan
    program="$root/build-bench/bin/kestrovan"
fi
bin="$(cd "$(dirname "$program")" && pwd)"

# A copy of the program with its data, so that its settings file (beside it: default settings,
# but no start dialog waiting for an answer) is not the user's.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
for item in "$(basename "$program")" kestrovan.chm Templates Php Forms Libraries Samples icons; do
    [[ -e "$bin/$item" ]] && cp -r "$bin/$item" "$work/bin/"
done
printf '[Options]\r\niIntroNoShow=1\r\n' >"$work/bin/kestrovan.INI"
python3 "$peer/gen_docs.py" --outdir "$work" >/dev/null

cpu=() window=()
for ((i = 0; i < runs; i++)); do
    line=$("$peer/measure.sh" --title "Default Caption" start "$work/doc-4k.html" -- \
        "$work/bin/$(basename "$program")")
    echo "$line"
    [[ $line == *status=ok* ]] || continue
    [[ $line =~ cpu_s=([0-9.]+) ]] && cpu+=("${BASH_REMATCH[1]}")
    [[ $line =~ window_s=([0-9.]+) ]] && window+=("${BASH_REMATCH[1]}")
done
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
((${#cpu[@]})) || { echo "startup.sh: no run finished" >&2; exit 1; }
sorted=($(printf '%s\n' "${cpu[@]}" | sort -n))
echo "start-up to a small page idle, ${#cpu[@]} runs: cpu_s median $(median "${cpu[@]}")" \
    "[${sorted[0]}-${sorted[-1]}], window_s median $(median "${window[@]}")"
