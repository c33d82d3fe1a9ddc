#!/usr/bin/env bash
# A journal cut short is told at the next start and set aside; the program starts clean.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

state=$HOME/.local/state/kestrovan
e2e_open_page $'<p>saved</p>\r\n'
wid=$E2E_WID
e2e_click_middle "$wid"
e2e_type "$wid" "typed"
e2e_wait "$E2E_TIMEOUT" "the journal to hold the typing" e2e_journal_holds typed
kill -9 "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true
journal=$(ls "$state"/*/run-*/*.kvj)
truncate -s -3 "$journal"

e2e_start_app
message=$(e2e_wait_window "$E2E_APP_PID" '^KestroVan Message$')
e2e_key "$message" Return
e2e_wait_window "$E2E_APP_PID" '^Default Caption$' >/dev/null
[[ -z $(xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name '^Recover Unsaved Changes$' 2>/dev/null) ]] ||
    e2e_fail "a cut journal was offered"
[[ ! -e $journal ]] || e2e_fail "the cut journal was left in place"
ls "$state"/*/set-aside/*.kvj >/dev/null 2>&1 || e2e_fail "the cut journal was not set aside"
e2e_file_is "$E2E_WORK/page.html" $'<p>saved</p>\r\n' || e2e_fail "page.html changed"
echo "journal_truncated_is_set_aside: ok"
