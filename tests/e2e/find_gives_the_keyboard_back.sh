#!/usr/bin/env bash
# Closing the Find dialog (a dialog that leaves the window usable) gives the keyboard back to the
# document and its window's shortcuts: here no window manager hands the focus back, so the window
# must take it. Before, typing still reached the editor but Ctrl+S did nothing.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

e2e_open_page $'<p>x</p>\r\n'
wid=$E2E_WID

e2e_type "$wid" "a"
e2e_key "$wid" ctrl+f
dialog=$(e2e_wait_window "$E2E_APP_PID" '^Find$')
e2e_key "$dialog" Escape
# No focusing of our own from here: the keys go wherever the program left the focus.
sleep 0.5
xdotool type --clearmodifiers --delay 20 -- "b"
xdotool key --clearmodifiers --delay 50 ctrl+s
e2e_wait_file_bytes "$E2E_WORK/page.html" $'ab<p>x</p>\r\n'
echo "find_gives_the_keyboard_back: ok"
