#!/usr/bin/env bash
# Checks the installed program and its Debian package (not part of CI or scripts/test.sh):
#
#   1. builds a Release tree (build-package/, or $KV_PACKAGE_BUILD),
#   2. installs it into a temporary prefix, checks the layout, validates the desktop entry and the
#      AppStream metainfo, and starts the installed program under Xvfb,
#   3. builds the .deb with CPack, installs it with apt-get, starts /usr/bin/kestrovan under Xvfb,
#      then purges the package and checks that none of its files is left.
#
#   bash scripts/package-test.sh
#
# Step 3 installs the package on this machine (root or sudo), and refuses to run when a package
# named kestrovan is installed already. Exits non-zero at the first failure.
set -euo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
. "$KV_ROOT/tests/e2e/lib.sh"

BUILD=${KV_PACKAGE_BUILD:-build-package}
APP_ID=example.kestrovan.kestrovan
SUDO=()
((EUID == 0)) || SUDO=(sudo)
deb_installed=0

step() { printf '\n=== %s ===\n' "$*"; }
ok() { printf 'ok: %s\n' "$*"; }

# A package left installed by a failed run would make the next one refuse to start.
package_test_cleanup() {
    local rc=$?
    if ((deb_installed)); then
        "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq kestrovan \
            >/dev/null || true
    fi
    (exit "$rc")
    e2e_cleanup
}

# check_layout PREFIX: the files the program needs to run, where it looks for them.
check_layout() {
    local prefix=$1 data=$1/share/kestrovan folder
    [[ -x $prefix/bin/kestrovan && ! -L $prefix/bin/kestrovan ]] ||
        e2e_fail "$prefix/bin/kestrovan is not an executable"
    for folder in "$KV_ROOT"/data/*/; do
        folder=$(basename "$folder")
        [[ $folder == help ]] && continue # compiled into the help file
        diff <(cd "$KV_ROOT/data/$folder" && find . -type f | sort) \
            <(cd "$data/$folder" 2>/dev/null && find . -type f | sort) >/dev/null ||
            e2e_fail "$data/$folder does not hold the files of data/$folder"
    done
    [[ -s $data/kestrovan.chm ]] || e2e_fail "no help file $data/kestrovan.chm"
    local desktop=$prefix/share/applications/$APP_ID.desktop
    local metainfo=$prefix/share/metainfo/$APP_ID.metainfo.xml
    local icon=$prefix/share/icons/hicolor/scalable/apps/kestrovan.svg
    [[ -f $desktop && -f $metainfo && -f $icon ]] || e2e_fail "desktop entry, metainfo or icon missing"
    grep -qx 'Icon=kestrovan' "$desktop" || e2e_fail "the desktop entry names another icon"
    grep -qx 'Exec=kestrovan %f' "$desktop" || e2e_fail "the desktop entry starts another program"
    desktop-file-validate "$desktop"
    appstreamcli validate --no-net "$metainfo"
    ok "layout under $prefix"
}

# run_installed EXECUTABLE: the installed program starts, shows its window and nothing else (a
# missing help file would be told in a message), and ends when closed. Its settings are the
# user's: nothing is written beside the executable or in the data folder.
run_installed() {
    local exe=$1 data=${1%/bin/*}/share/kestrovan settings=$XDG_CONFIG_HOME/Kestrovan/kestrovan.INI
    rm -rf "$XDG_CONFIG_HOME/Kestrovan"
    mkdir -p "$XDG_CONFIG_HOME/Kestrovan"
    printf '[Options]\niIntroNoShow=1\n' >"$settings"
    printf '<p>installed</p>\r\n' >"$E2E_WORK/page.html"
    touch "$E2E_DIR/started"
    E2E_APP=$exe
    e2e_start_app page.html
    local wid windows
    wid=$(e2e_wait_window "$E2E_APP_PID" '^Default Caption$')
    sleep 1
    windows=$(xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name . | wc -l)
    ((windows == 1)) || e2e_fail "more than the window shows: $(e2e_window_list "$E2E_APP_PID")"
    e2e_key "$wid" alt+F4
    e2e_wait_exit "$E2E_APP_PID"
    grep -q '^\[Form\]' "$settings" || e2e_fail "the window state was not written to $settings"
    local written
    written=$(find "${exe%/*}" -maxdepth 1 -newer "$E2E_DIR/started"
              find "$data" -newer "$E2E_DIR/started")
    [[ -z $written ]] || e2e_fail "the program wrote in the installed folders: $written"
    ok "$exe showed its window and closed; settings in $settings"
}

KV_PACKAGES+=(desktop-file-utils appstream dpkg-dev)
kv_install_packages

step "Release build in $BUILD/"
kv_configure "$BUILD" -DCMAKE_BUILD_TYPE=Release -DKV_WERROR=ON -DKV_TESTS=OFF -DKV_BENCH=OFF
kv_build "$BUILD"

e2e_private_env
trap package_test_cleanup EXIT
e2e_start_xvfb

step "cmake --install into a temporary prefix"
prefix=$E2E_DIR/prefix/usr
cmake --install "$KV_ROOT/$BUILD" --prefix "$prefix" --strip >/dev/null
check_layout "$prefix"
run_installed "$prefix/bin/kestrovan"

step "Debian package"
if dpkg-query -W -f='${db:Status-Status}\n' kestrovan 2>/dev/null | grep -qx installed; then
    e2e_fail "a package kestrovan is installed already; remove it first"
fi
rm -f "$KV_ROOT/$BUILD"/kestrovan_*.deb
(cd "$KV_ROOT/$BUILD" && cpack -G DEB >/dev/null)
deb=$(echo "$KV_ROOT/$BUILD"/kestrovan_*_*.deb)
[[ -f $deb ]] || e2e_fail "cpack made no kestrovan_<version>_<arch>.deb"
dpkg-deb -f "$deb" Package Version Architecture Section Maintainer Depends
# Every path the package holds, and which of them (the shared folders) were here before.
mapfile -t paths < <(dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }' | sed 's|/$||' | grep .)
existing_paths() {
    local path
    for path in "${paths[@]}"; do
        if [[ -e $path ]]; then echo "$path"; fi
    done
}
present_before=$(existing_paths)

"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
deb_installed=1
check_layout /usr
run_installed /usr/bin/kestrovan
[[ $(command -v kestrovan) == /usr/bin/kestrovan ]] || e2e_fail "kestrovan is not on PATH"

"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq kestrovan >/dev/null
deb_installed=0
present_after=$(existing_paths)
[[ $present_before == "$present_after" ]] ||
    e2e_fail "left after the purge: $(comm -13 <(echo "$present_before") <(echo "$present_after"))"
! dpkg-query -W kestrovan >/dev/null 2>&1 || e2e_fail "dpkg still knows the package"
ok "installed from $(basename "$deb"), started, purged; ${#paths[@]} paths checked"

printf '\npackage-test: all checks passed\n'
