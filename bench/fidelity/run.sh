#!/usr/bin/env bash
# Scores the rendered view against headless Chromium on the corpus: the shipped sample, the
# tutorials' pages and the hand-written pages beside this script. Pictures go to OUT_DIR
# (default /tmp/kv-fidelity), the view on the left.
#
#   bash bench/fidelity/run.sh [OUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-/tmp/kv-fidelity}"
command -v chromium >/dev/null || apt-get install -y -q chromium >/dev/null
cmake -S "$root" -B "$root/build-bench" -G Ninja -DKV_BENCH=ON -DKV_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$root/build-bench" -j2 kv_fidelity
"$root/build-bench/bin/kv_fidelity" "$out" "$root"/data/Samples/*.html "$root"/data/help/tutor*.htm \
    "$root"/bench/fidelity/pages/*.html
