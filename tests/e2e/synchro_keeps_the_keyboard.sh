#!/usr/bin/env bash
# The Synchro view opens and closes from the keyboard while typing goes on in the code: Ctrl+D
# shows the rendered page (the keys stay in the editor), Ctrl+R renders it again, Ctrl+D hides it.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

e2e_open_page $'<p>alpha beta</p>\r\n'
wid=$E2E_WID

e2e_key "$wid" ctrl+d
e2e_type "$wid" "ab"
e2e_key "$wid" ctrl+r
e2e_type "$wid" "c"
e2e_key "$wid" ctrl+d
e2e_type "$wid" "d"
e2e_key "$wid" ctrl+s
e2e_wait_file_bytes "$E2E_WORK/page.html" $'abcd<p>alpha beta</p>\r\n'
echo "synchro_keeps_the_keyboard: ok"
