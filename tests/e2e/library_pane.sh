#!/usr/bin/env bash
# From the keyboard alone: Ctrl+L in the editor shows the library pane, typing filters the HTML
# list, Enter picks the entry and Enter again inserts it; the keyboard is back in the document
# with the caret between the tags.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

e2e_open_page $'<p>x</p>\r\n'
wid=$E2E_WID

e2e_key "$wid" ctrl+l
e2e_type "$wid" "b - bold"
e2e_key "$wid" Return
e2e_key "$wid" Return
e2e_type "$wid" "ab"
e2e_key "$wid" ctrl+s
e2e_wait_file_bytes "$E2E_WORK/page.html" $'<B>ab</B><p>x</p>\r\n'
echo "library_pane: ok"
