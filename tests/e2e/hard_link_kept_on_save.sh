#!/usr/bin/env bash
# Saving a page that has a second name (a hard link) writes the file itself: both names see the
# new text and the link count stays 2.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

printf 'old\r\n' >"$E2E_WORK/page.html"
ln "$E2E_WORK/page.html" "$E2E_WORK/other-name.html"
e2e_open_page
wid=$E2E_WID
e2e_click_middle "$wid"
e2e_key "$wid" ctrl+End
e2e_type "$wid" "new"
e2e_key "$wid" ctrl+s
e2e_wait_file_bytes "$E2E_WORK/page.html" $'old\r\nnew'
e2e_file_is "$E2E_WORK/other-name.html" $'old\r\nnew' ||
    e2e_fail "the other name holds: $(od -c "$E2E_WORK/other-name.html")"
links=$(stat -c %h "$E2E_WORK/page.html")
[[ $links == 2 ]] || e2e_fail "link count $links after the save"
echo "hard_link_kept_on_save: ok"
