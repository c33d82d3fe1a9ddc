#!/usr/bin/env bash
# Leaving when the settings file cannot be written (here it is a folder, which stops root too):
# the program says "Unable to write to …", then ends. Before, the window vanished and the process
# kept running with no window, so every later start handed its file to it and showed nothing.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

name=${E2E_APP##*/}
mkdir "$E2E_APP_DIR/${name%.*}.INI"
printf '<p>x</p>\r\n' >"$E2E_WORK/page.html"
e2e_start_app page.html
wid=$(e2e_wait_window "$E2E_APP_PID" '^Default Caption$')

e2e_key "$wid" alt+F4
message=$(e2e_wait_window "$E2E_APP_PID" '^KestroVan Message$')
e2e_key "$message" Return
e2e_wait_exit "$E2E_APP_PID"

# The next start is the first instance again: it shows its own window.
e2e_start_app page.html
wid=$(e2e_wait_window "$E2E_APP_PID" '^Default Caption$')
echo "unwritable_settings_exit: ok"
