#!/usr/bin/env bash
# A page another program rewrites while it is open with unsaved edits: Ctrl+S asks before it
# overwrites the other program's text, and leaves it when the answer is No.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

e2e_open_page $'mine\r\n'
wid=$E2E_WID
e2e_click_middle "$wid"
e2e_key "$wid" ctrl+End
e2e_type "$wid" "typed"

# Another program writes the page the way most do: a new file renamed over it.
printf 'theirs\n' >"$E2E_WORK/.page.new"
mv "$E2E_WORK/.page.new" "$E2E_WORK/page.html"

e2e_key "$wid" ctrl+s
question=$(e2e_wait_window "$E2E_APP_PID" '^KestroVan Message$')
e2e_file_is "$E2E_WORK/page.html" $'theirs\n' || e2e_fail "the page was written before the question"
e2e_key "$question" Return
e2e_wait "$E2E_TIMEOUT" "the question to close" \
    e2e_no_window "$E2E_APP_PID" '^KestroVan Message$'
e2e_alive "$E2E_APP_PID" || e2e_fail "the program ended"
# The window active again does not put the same change to the user a second time.
sleep 0.5
e2e_no_window "$E2E_APP_PID" '^KestroVan Message$' || e2e_fail "the change was asked about again"
e2e_file_is "$E2E_WORK/page.html" $'theirs\n' ||
    e2e_fail "page.html holds: $(od -c "$E2E_WORK/page.html")"
echo "changed_elsewhere_asks_before_save: ok"
