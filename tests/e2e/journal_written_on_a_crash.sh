#!/usr/bin/env bash
# A crash (SIGSEGV) writes the edits still waiting for the next flush: typing right before it is
# recovered at the next start.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"
# Under AddressSanitizer its own report would end the program with code 1 after ours has run.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}handle_segv=0"

e2e_open_page $'<p>saved</p>\r\n'
wid=$E2E_WID
e2e_click_middle "$wid"
e2e_key "$wid" ctrl+End
e2e_type "$wid" "typed "
e2e_wait "$E2E_TIMEOUT" "the page's journal" e2e_journal_holds "typed "
# Typed and crashed before typing pauses long enough for a flush.
e2e_type "$wid" "just before the crash"
sleep 0.2
kill -SEGV "$E2E_APP_PID"
rc=0
wait "$E2E_APP_PID" 2>/dev/null || rc=$?
[[ $rc == 139 ]] || e2e_fail "the program ended with code $rc, not by its signal"

e2e_start_app
dialog=$(e2e_wait_window "$E2E_APP_PID" '^Recover Unsaved Changes$')
e2e_key "$dialog" Return
e2e_wait_window "$E2E_APP_PID" '^Default Caption$' >/dev/null
e2e_wait "$E2E_TIMEOUT" "the recovered text in this run's journal" \
    e2e_journal_holds $'<p>saved</p>\r\ntyped just before the crash'
e2e_file_is "$E2E_WORK/page.html" $'<p>saved</p>\r\n' || e2e_fail "page.html changed"
echo "journal_written_on_a_crash: ok"
