#!/usr/bin/env bash
# Installs what KestroVan needs to build and test (Debian 12), then configures and builds build/.
#
#   bash scripts/setup.sh [ninja-target...]    all targets when none is named
#
# Sourced by run.sh and test.sh, it only defines the kv_* functions below.
# Environment: KV_JOBS (build jobs, default 2).
set -euo pipefail

KV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KV_JOBS=${KV_JOBS:-2}

# Build: compiler, CMake, Ninja, lld (links in a fraction of GNU ld's time), Qt 6 Widgets (its
# CMake package pulls in the GL and Vulkan headers it asks for), QScintilla, Qt's SVG plugins
# (the tool-bar icons). Help file: chmcmd
# (fp-utils) and chmlib.
# Tests: GoogleTest, Google Benchmark, Xvfb and xdotool for end-to-end runs, php-cli, fonts
# so that text renders off screen, clang-format for the style check, poppler-utils to read
# printed pages back, the accessibility bus and its Python bindings (what a screen reader reads).
KV_PACKAGES=(
    cmake ninja-build g++ lld pkg-config
    qt6-base-dev libqscintilla2-qt6-dev libqt6svg6
    fp-utils libchm-dev liblitehtml-dev libgumbo-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool php-cli fonts-dejavu-core clang-format poppler-utils
    at-spi2-core dbus-x11 python3-pyatspi
)

kv_missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            echo "$package"
    done
}

kv_install_packages() {
    local missing
    mapfile -t missing < <(kv_missing_packages "${KV_PACKAGES[@]}")
    if ((${#missing[@]} == 0)); then
        echo "setup: all ${#KV_PACKAGES[@]} packages are installed"
        return 0
    fi
    echo "setup: installing ${missing[*]}"
    local sudo=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || {
            echo "setup: run as root, or install these packages first: ${missing[*]}" >&2
            return 1
        }
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# kv_configure DIR [cmake options...]: DIR is relative to the repository.
kv_configure() {
    local dir=$1
    shift
    cmake -S "$KV_ROOT" -B "$KV_ROOT/$dir" -G Ninja "$@"
}

# kv_build DIR [targets...]
kv_build() {
    local dir=$1
    shift
    ninja -C "$KV_ROOT/$dir" -j "$KV_JOBS" "$@"
}

# build/ serves both the editor (run.sh) and the tests (test.sh), so both use one configuration.
# It builds nothing the tests do not run: the benchmarks build in their own tree (bench/run.sh).
KV_MAIN_OPTIONS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_WERROR=ON -DKV_TESTS=ON -DKV_BENCH=OFF)

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    kv_install_packages
    kv_configure build "${KV_MAIN_OPTIONS[@]}"
    kv_build build "$@"
fi
