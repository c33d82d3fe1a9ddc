#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for SECONDS (default 60),
# starting from the seed corpus in fuzz/corpus/<target>. Findings are written to build-fuzz/findings/.
#
#   bash scripts/fuzz.sh [seconds] [target...]    targets: ini decode html php tagcase quickedit htmlview
#                                                 htmlshapes tagrewrite
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(ini decode html php tagcase quickedit htmlview htmlshapes tagrewrite)

KV_PACKAGES+=(clang)
kv_install_packages
CC=clang CXX=clang++ kv_configure build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKV_FUZZ=ON -DKV_TESTS=OFF
cmake --build "$KV_ROOT/build-fuzz" -j "$KV_JOBS" --target "${targets[@]/#/kv_fuzz_}"

findings="$KV_ROOT/build-fuzz/findings"
mkdir -p "$findings"
status=0
for target in "${targets[@]}"; do
    work="$KV_ROOT/build-fuzz/corpus/$target"
    mkdir -p "$work"
    echo "fuzz: $target for ${seconds}s"
    QT_QPA_PLATFORM=offscreen "$KV_ROOT/build-fuzz/bin/kv_fuzz_$target" -max_total_time="$seconds" \
        -max_len=4096 -artifact_prefix="$findings/$target-" "$work" "$KV_ROOT/fuzz/corpus/$target" ||
        status=1
done
exit $status
