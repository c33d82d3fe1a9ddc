#!/usr/bin/env bash
# Quick Edit of a cell whose class is PHP code reusing the value's quote: "Update" with nothing
# changed keeps the code and the attribute after it; only the names take the tag case.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

e2e_open_page $'<table>\r\n<tr><td class="<?php echo $row["cls"]; ?>" width=5>x</td></tr>\r\n</table>\r\n'
wid=$E2E_WID
e2e_click_middle "$wid"

# The caret just after "<tr><td" on the second line, then the context menu's first entry.
e2e_key "$wid" ctrl+Home Down Home Right Right Right Right Right Right Right shift+F10
sleep 0.5
xdotool key --clearmodifiers --delay 100 Down Return
editor=$(e2e_wait_window "$E2E_APP_PID" '^Quick TD Edit$')
e2e_key "$editor" Return
e2e_key "$wid" ctrl+s
e2e_wait_file_bytes "$E2E_WORK/page.html" \
    $'<table>\r\n<tr><TD CLASS="<?php echo $row["cls"]; ?>" WIDTH="5">x</td></tr>\r\n</table>\r\n'
echo "quick_edit_keeps_server_code: ok"
