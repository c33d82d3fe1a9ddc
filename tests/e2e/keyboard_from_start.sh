#!/usr/bin/env bash
# Without a click, what is typed right after start-up lands in the document, and the window's
# shortcuts win over the editor's own: Ctrl+Shift+Right inserts the right alignment instead of
# extending the selection.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

e2e_settings $'[Options]\niIntroNoShow=1\n'
printf '<p>x</p>\r\n' >"$E2E_WORK/page.html"
e2e_start_app page.html
wid=$(e2e_wait_window "$E2E_APP_PID" '^Default Caption$')

e2e_type "$wid" "ab"
e2e_key "$wid" ctrl+shift+Right
e2e_key "$wid" ctrl+s
e2e_wait_file_bytes "$E2E_WORK/page.html" $'ab ALIGN="right"<p>x</p>\r\n'
echo "keyboard_from_start: ok"
