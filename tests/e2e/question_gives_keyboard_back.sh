#!/usr/bin/env bash
# After a modal question closes (Ctrl+F4 on a modified tab, answered Yes) the window takes the
# keyboard back, so its shortcuts work without a click where no window manager hands it back.
# Before, Alt+F4 and every other shortcut did nothing until the user clicked the window.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

e2e_open_page $'<p>x</p>\r\n'
wid=$E2E_WID

e2e_type "$wid" "a"
e2e_key "$wid" ctrl+F4
question=$(e2e_wait_window "$E2E_APP_PID" '^KestroVan Message$')
e2e_key "$question" Return
e2e_wait_file_bytes "$E2E_WORK/page.html" $'a<p>x</p>\r\n'
# No focusing of our own from here: the keys go wherever the program left the focus.
sleep 0.5
xdotool key --clearmodifiers --delay 50 alt+F4
e2e_wait_exit "$E2E_APP_PID"
echo "question_gives_keyboard_back: ok"
