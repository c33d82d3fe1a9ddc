#!/usr/bin/env bash
# Sets everything up and runs every check: a warning-free build in build/, the style check, the
# tests, then the same tests built with AddressSanitizer and UBSan in build-asan/.
# Exits non-zero when any phase fails; prints the time of each phase.
#
#   bash scripts/test.sh
set -uo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
set +e
cd "$KV_ROOT" || exit 1

phase_names=()
phase_results=()
failed=0

# phase NAME COMMAND...: run one phase, time it, remember how it went.
phase() {
    local name=$1 started rc
    shift
    printf '\n=== %s ===\n' "$name"
    started=$EPOCHREALTIME
    "$@"
    rc=$?
    local took
    took=$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%6.1f s", b - a }')
    phase_names+=("$name")
    if ((rc == 0)); then
        phase_results+=("ok      $took")
    else
        phase_results+=("FAILED  $took (exit $rc)")
        failed=1
    fi
    printf '=== %s: %s in %s ===\n' "$name" "$( ((rc == 0)) && echo ok || echo FAILED)" "$took"
    return "$rc"
}

skip() {
    phase_names+=("$1")
    phase_results+=("skipped (${2})")
    failed=1
}

check_format() {
    local files
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc')
    else
        mapfile -d '' files < <(find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null)
    fi
    local existing=() file
    for file in "${files[@]}"; do
        [[ -f $file ]] && existing+=("$file")
    done
    echo "clang-format: checking ${#existing[@]} files"
    ((${#existing[@]} == 0)) && return 0
    clang-format --dry-run -Werror "${existing[@]}" || {
        echo "clang-format: reformat with: clang-format -i <file>" >&2
        return 1
    }
}

build_dir() {
    local dir=$1
    shift
    kv_configure "$dir" "$@" && kv_build "$dir"
}

# Two at a time: a test program runs beside the end-to-end runs (which take turns on Xvfb).
run_tests() {
    ctest --test-dir "$1" --output-on-failure --no-tests=error -j "$KV_JOBS"
}

# Leak reports stay on; scripts/lsan.supp names the leaks that belong to the system libraries.
run_sanitized_tests() {
    ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
        LSAN_OPTIONS=suppressions=$KV_ROOT/scripts/lsan.supp:print_suppressions=0 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        run_tests "$1"
}

# Compiling dominates this phase, so no optimisation (-O1 costs 40% more compile time for a few
# seconds of test time); -g1 gives line numbers in reports at a fraction of -g's cost.
asan_options=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1
              -DKV_SANITIZE=ON -DKV_WERROR=ON -DKV_TESTS=ON)

total_started=$EPOCHREALTIME
if ! phase "packages" kv_install_packages; then
    echo "test.sh: cannot go on without the packages" >&2
    exit 1
fi
if phase "build (build/, -Werror)" build_dir build "${KV_MAIN_OPTIONS[@]}"; then
    main_built=1
else
    main_built=0
fi
phase "clang-format" check_format
if ((main_built)); then
    phase "tests (build/)" run_tests build
else
    skip "tests (build/)" "build failed"
fi
if phase "build (build-asan/, ASan+UBSan)" build_dir build-asan "${asan_options[@]}"; then
    phase "tests (build-asan/)" run_sanitized_tests build-asan
else
    skip "tests (build-asan/)" "build failed"
fi

printf '\n=== summary ===\n'
for i in "${!phase_names[@]}"; do
    printf '%-34s %s\n' "${phase_names[i]}" "${phase_results[i]}"
done
awk -v a="$total_started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%-34s %6.1f s\n", "total", b - a }'
if ((failed)); then
    echo "test.sh: FAILED" >&2
    exit 1
fi
echo "test.sh: all phases passed"
