#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them; extra arguments go to each benchmark program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build-bench" -G Ninja -DKV_BENCH=ON -DKV_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$root/build-bench" -j2 kv_editor_bench kv_tagcase_bench kv_htmlview_bench \
    kv_settings_bench kv_journal_bench kv_folder_search_bench
QT_QPA_PLATFORM=offscreen "$root/build-bench/bin/kv_editor_bench" "$@"
QT_QPA_PLATFORM=offscreen "$root/build-bench/bin/kv_htmlview_bench" "$@"
QT_QPA_PLATFORM=offscreen "$root/build-bench/bin/kv_journal_bench" "$@"
"$root/build-bench/bin/kv_tagcase_bench" "$@"
QT_QPA_PLATFORM=offscreen "$root/build-bench/bin/kv_settings_bench" "$@"
QT_QPA_PLATFORM=offscreen "$root/build-bench/bin/kv_folder_search_bench" "$@"
