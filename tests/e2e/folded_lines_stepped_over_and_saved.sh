#!/usr/bin/env bash
# Ctrl+Alt+F folds the list the caret is in; Down steps over its folded lines; typing there and
# saving writes exactly the typed text, the folded lines kept as they were.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

e2e_open_page $'<ul>\r\n<li>one\r\n<li>two\r\n</ul>\r\n<p>end</p>\r\n'
wid=$E2E_WID

e2e_key "$wid" Down
e2e_key "$wid" ctrl+alt+f
e2e_key "$wid" Down
e2e_type "$wid" "x"
if [[ -n ${E2E_SHOT:-} ]]; then
    xwd -root -silent | /usr/bin/convert xwd:- "$E2E_SHOT"
fi
e2e_key "$wid" ctrl+s
e2e_wait_file_bytes "$E2E_WORK/page.html" $'<ul>\r\n<li>one\r\n<li>two\r\nx</ul>\r\n<p>end</p>\r\n'
echo "folded_lines_stepped_over_and_saved: ok"
