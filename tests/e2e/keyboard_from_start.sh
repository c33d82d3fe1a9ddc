#!/usr/bin/env bash
# Without a click, what is typed right after start-up lands in the document, and the window's
# shortcuts win over the editor's own: Ctrl+Shift+Right inserts the right alignment instead of
# extending the selection.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

e2e_open_page $'<p>x</p>\r\n'
wid=$E2E_WID

e2e_type "$wid" "ab"
e2e_key "$wid" ctrl+shift+Right
e2e_key "$wid" ctrl+s
e2e_wait_file_bytes "$E2E_WORK/page.html" $'ab ALIGN="right"<p>x</p>\r\n'
echo "keyboard_from_start: ok"
