#!/usr/bin/env bash
# Find in Folder from the keyboard: Ctrl+Shift+F, the text, Enter; the results take the keyboard,
# Enter opens the first result with the caret on its line, and typing goes into that line. A FIFO
# in the folder does not hold the search up.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

mkdir -p "$E2E_WORK/site/sub"
printf 'one\r\nsay needle\r\n' >"$E2E_WORK/site/sub/a.htm"
mkfifo "$E2E_WORK/site/pipe.htm"
e2e_open_page $'<p>x</p>\r\n'
wid=$E2E_WID

e2e_key "$wid" ctrl+shift+f
dialog=$(e2e_wait_window "$E2E_APP_PID" '^Find in Folder$')
e2e_type "$dialog" "needle"
e2e_key "$dialog" Return
e2e_wait "$E2E_TIMEOUT" "the dialog to close" e2e_no_window "$E2E_APP_PID" '^Find in Folder$'
sleep 1
# No focusing of our own from here: the keys go wherever the program left the focus.
xdotool key --clearmodifiers --delay 50 Return
sleep 0.5
xdotool type --clearmodifiers --delay 20 -- "X"
xdotool key --clearmodifiers --delay 50 ctrl+s
e2e_wait_file_bytes "$E2E_WORK/site/sub/a.htm" $'one\r\nXsay needle\r\n'
echo "find_in_folder_opens_the_line: ok"
