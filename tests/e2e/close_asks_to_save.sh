#!/usr/bin/env bash
# Leaving with unsaved changes asks "Save changes to <path>?"; answering Yes writes the typed text
# and the program ends.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

e2e_open_page $'line one\r\n'
wid=$E2E_WID
e2e_click_middle "$wid"

e2e_key "$wid" ctrl+End
e2e_type "$wid" "typed"
e2e_key "$wid" alt+F4

question=$(e2e_wait_window "$E2E_APP_PID" '^KestroVan Message$')
e2e_key "$question" Return
e2e_wait_exit "$E2E_APP_PID"
e2e_file_is "$E2E_WORK/page.html" $'line one\r\ntyped' || e2e_fail "page.html holds: $(od -c "$E2E_WORK/page.html")"
echo "close_asks_to_save: ok"
