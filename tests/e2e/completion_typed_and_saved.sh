#!/usr/bin/env bash
# Typing "<ta" offers TABLE (tags in capitals by default); Tab takes it, "</" offers the element
# still open and Enter takes that; typing goes on and the saved bytes hold exactly that.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

e2e_open_page $'<p>x</p>\r\n'
wid=$E2E_WID

e2e_type "$wid" "<ta"
e2e_key "$wid" Tab
e2e_type "$wid" "></"
e2e_key "$wid" Return
e2e_type "$wid" ">ok"
e2e_key "$wid" ctrl+s
e2e_wait_file_bytes "$E2E_WORK/page.html" $'<TABLE></TABLE>ok<p>x</p>\r\n'
echo "completion_typed_and_saved: ok"
