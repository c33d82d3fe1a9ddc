#!/usr/bin/env bash
# A page whose lines end in different breaks (CR, LF, CR LF) comes back byte for byte after an
# edit that is taken back: a character typed and deleted, a new line typed and undone.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

page=$'<p>a\r</p>\n<p>b</p>\r\n<p>c</p>\n'
e2e_open_page "$page"
wid=$E2E_WID
e2e_click_middle "$wid"

e2e_key "$wid" ctrl+Home End
e2e_type "$wid" "x"
e2e_key "$wid" BackSpace Return ctrl+z ctrl+s
e2e_wait_file_bytes "$E2E_WORK/page.html" "$page"
cmp -s "$E2E_WORK/page.html" <(printf '%s' "$page") ||
    e2e_fail "page.html holds: $(od -c "$E2E_WORK/page.html")"

# A new line takes the page's first kind of break (CR); every other line keeps its own.
e2e_key "$wid" ctrl+End
e2e_type "$wid" "d"
e2e_key "$wid" Return ctrl+s
e2e_wait_file_bytes "$E2E_WORK/page.html" "${page}d"$'\r'
echo "mixed_line_breaks_round_trip: ok"
