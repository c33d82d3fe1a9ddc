#!/usr/bin/env bash
# A page whose style sheet link names a FIFO: with the Synchro view shown, typing and saving go
# on, Alt+F4 ends the program within 2 s (nothing waits for the FIFO), and a second start then
# opens a window of its own.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

mkfifo "$E2E_WORK/fifo.css"
page=$'<link rel="stylesheet" href="fifo.css">\r\n<p>shown without its style sheet</p>\r\n'
e2e_open_page "$page"
wid=$E2E_WID
e2e_click_middle "$wid"

e2e_key "$wid" ctrl+d
e2e_key "$wid" ctrl+Home
e2e_type "$wid" "typed"
e2e_key "$wid" ctrl+s
e2e_wait_file_bytes "$E2E_WORK/page.html" "typed$page"

e2e_key "$wid" alt+F4
e2e_wait 2 "the program to end within 2 s of Alt+F4" e2e_ended "$E2E_APP_PID"
e2e_wait_exit "$E2E_APP_PID"

e2e_start_app page.html
second=$(e2e_wait_window "$E2E_APP_PID" '^Default Caption$')
[[ -n $second ]] || e2e_fail "the second start showed no window"
echo "synchro_fifo_style_sheet: ok"
