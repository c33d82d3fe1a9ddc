#!/usr/bin/env bash
# Times the whole program as users run it (default settings: word wrap on) opening 10 and 50 MiB
# pages to idle, beside Geany when it is installed, with the peer benchmark tools.
# usage: bench/peerbench.sh [RUNS]   (PEERBENCH: the tools' folder, default ../shared/peerbench)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
peer="${PEERBENCH:-$root/../shared/peerbench}"
runs="${1:-3}"
[[ -x "$peer/bench.sh" ]] || { echo "peerbench.sh: no peer benchmark tools in $peer" >&2; exit 1; }

cmake -S "$root" -B "$root/build-bench" -G Ninja -DKV_BENCH=ON -DKV_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$root/build-bench" -j2 kestrovan
# Default settings, except that the start dialog does not wait for an answer.
printf '[Options]\r\niIntroNoShow=1\r\n' >"$root/build-bench/bin/kestrovan.INI"

work="$(mktemp -d)"
python3 "$peer/gen_docs.py" --outdir "$work" >/dev/null
pages=("$work/doc-10m.html" "$work/doc-50m.html")
"$peer/bench.sh" -n "$runs" -o "$work/kv.txt" -m --title -m "Default Caption" \
    -e "kv=$root/build-bench/bin/kestrovan" -- "${pages[@]}"
results=("$work/kv.txt")
if command -v geany >/dev/null; then
    "$peer/bench.sh" -n "$runs" -o "$work/geany.txt" -e 'geany=geany' -- "${pages[@]}"
    results+=("$work/geany.txt")
else
    echo "peerbench.sh: Geany is not installed; timing the program alone" >&2
fi
python3 "$peer/summarize.py" "${results[@]}"
echo "raw results in $work"
