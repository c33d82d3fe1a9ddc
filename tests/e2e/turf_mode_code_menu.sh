#!/usr/bin/env bash
# Turf mode from the keyboard: Ctrl+T enters it, Ctrl+Shift+C pops the Code menu, whose entry
# inserts its tag; Ctrl+T again leaves it, and Ctrl+Shift+C then pops nothing. The File menu
# (Alt+F) is hidden in Turf mode and back after it.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

shown() { xdotool search --all --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | wc -l; }

e2e_open_page $'<p></p>\r\n'
wid=$E2E_WID
e2e_click_middle "$wid"
e2e_key "$wid" ctrl+Home Right Right Right ctrl+t
before=$(shown)
e2e_key "$wid" alt+f
sleep 0.5
[[ $(shown) -eq $before ]] || e2e_fail "Alt+F opened the File menu in Turf mode"
e2e_key "$wid" ctrl+shift+c
e2e_wait "$E2E_TIMEOUT" "the Code menu to pop up" test "$(shown)" -gt "$before"
# Edit, View and Font Sets come before the first tag, Break (Quick Edit is disabled here).
xdotool key --clearmodifiers --delay 100 Down Down Down Down Return
e2e_wait "$E2E_TIMEOUT" "the Code menu to close" test "$(shown)" -eq "$before"

e2e_key "$wid" ctrl+t ctrl+shift+c
sleep 0.5
[[ $(shown) -eq $before ]] || e2e_fail "Ctrl+Shift+C popped a menu outside Turf mode"
e2e_type "$wid" "x"
e2e_key "$wid" ctrl+s
e2e_wait_file_bytes "$E2E_WORK/page.html" $'<p><BR>x</p>\r\n'
e2e_key "$wid" alt+f
e2e_wait "$E2E_TIMEOUT" "the File menu to open" test "$(shown)" -gt "$before"
xdotool key --clearmodifiers Escape
e2e_wait "$E2E_TIMEOUT" "the File menu to close" test "$(shown)" -eq "$before"
echo "turf_mode_code_menu: ok"
