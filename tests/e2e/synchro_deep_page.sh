#!/usr/bin/env bash
# A page of 20,000 nested elements with the Synchro view shown: the view says the page is too
# deeply nested instead of laying it out (which took gigabytes and ended in a crash), typing and
# saving work, and the program ends normally.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

page=$(printf '<div>%.0s' $(seq 20000))$'deep\r\n'
e2e_open_page "$page"
wid=$E2E_WID
e2e_click_middle "$wid"

e2e_key "$wid" ctrl+d
e2e_key "$wid" ctrl+Home
e2e_type "$wid" "typed"
e2e_key "$wid" ctrl+s
e2e_wait_file_bytes "$E2E_WORK/page.html" "typed$page"
# The view builds (or refuses) the page while the editor goes on; give it time to crash.
e2e_key "$wid" ctrl+r
sleep 3
e2e_alive "$E2E_APP_PID" || e2e_fail "the program ended with the deep page shown"
peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$E2E_APP_PID/status")
e2e_log "peak memory ${peak} kB"
((peak < 1000000)) || e2e_fail "the program took ${peak} kB for a 100 KB page"

e2e_key "$wid" alt+F4
e2e_wait_exit "$E2E_APP_PID"
echo "synchro_deep_page: ok"
