#!/usr/bin/env bash
# A large page with word wrap on (the default): Ctrl+End, Up and typing at once, then saving, keep
# every byte and put the typed text where the caret went.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

python3 - "$E2E_WORK/page.html" <<'PY'
import sys
row = '<tr><td class="cell">lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua</td></tr>\r\n'
with open(sys.argv[1], 'w', newline='') as f:
    f.write('<table>\r\n' + row * 40000 + '</table>\r\n<p>end</p>')
PY
cp "$E2E_WORK/page.html" "$E2E_WORK/expected.html"
e2e_open_page
wid=$E2E_WID

e2e_key "$wid" ctrl+End
e2e_key "$wid" Up Home
e2e_type "$wid" "Z"
e2e_key "$wid" ctrl+s
python3 - "$E2E_WORK/expected.html" <<'PY'
import sys
p = sys.argv[1]
data = open(p, 'rb').read()
i = data.rindex(b'</table>')
open(p, 'wb').write(data[:i] + b'Z' + data[i:])
PY
e2e_wait 60 "the typed letter saved above the last line" \
    cmp -s "$E2E_WORK/page.html" "$E2E_WORK/expected.html"
echo "wrapped_large_page: ok"
