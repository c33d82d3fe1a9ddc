#!/usr/bin/env bash
# Leaving with unsaved changes asks "Save changes to <path>?"; answering Yes writes the typed text
# and the program ends.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

e2e_settings $'[Options]\niIntroNoShow=1\n'
printf 'line one\r\n' >"$E2E_WORK/page.html"
e2e_start_app page.html
wid=$(e2e_wait_window "$E2E_APP_PID" '^Default Caption$')
read -r width height < <(xdotool getwindowgeometry --shell "$wid" |
    awk -F= '/^WIDTH/ { w = $2 } /^HEIGHT/ { h = $2 } END { print w, h }')
e2e_click "$wid" $((width / 2)) $((height / 2))

e2e_key "$wid" ctrl+End
e2e_type "$wid" "typed"
e2e_key "$wid" alt+F4

question=$(e2e_wait_window "$E2E_APP_PID" '^KestroVan Message$')
e2e_key "$question" Return
e2e_wait_exit "$E2E_APP_PID"
e2e_file_is "$E2E_WORK/page.html" $'line one\r\ntyped' || e2e_fail "page.html holds: $(od -c "$E2E_WORK/page.html")"
echo "close_asks_to_save: ok"
