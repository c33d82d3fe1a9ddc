#!/usr/bin/env bash
# F1 opens the program's help window, also while the editor has the keyboard; Escape closes it and
# gives the keyboard back to the document with the window's shortcuts, without our focusing it (no
# window manager does it here); the help window neither outlives the main window nor keeps the
# program running.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

e2e_open_page $'line one\r\n'
wid=$E2E_WID
e2e_click_middle "$wid"

e2e_key "$wid" F1
help=$(e2e_wait_window "$E2E_APP_PID" '^KestroVan Help$')
e2e_key "$help" Escape
e2e_wait "$E2E_TIMEOUT" "the help window to close on Escape" \
    e2e_no_window "$E2E_APP_PID" '^KestroVan Help$'
xdotool type --clearmodifiers --delay 20 -- "x"
xdotool key --clearmodifiers --delay 50 ctrl+s
e2e_wait_file_bytes "$E2E_WORK/page.html" $'line one\r\nx'

e2e_key "$wid" F1
e2e_wait_window "$E2E_APP_PID" '^KestroVan Help$' >/dev/null
e2e_key "$wid" alt+F4
e2e_wait_exit "$E2E_APP_PID"
echo "help_viewer: ok"
