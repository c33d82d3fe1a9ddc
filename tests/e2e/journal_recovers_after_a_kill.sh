#!/usr/bin/env bash
# Text typed into a saved page and into a new document survives a kill -9: the next start offers
# both back, each to its last keystroke, and the page's file on disk stays as it was saved.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

state=$HOME/.local/state/kestrovan

e2e_open_page $'<p>saved</p>\r\n'
wid=$E2E_WID
e2e_click_middle "$wid"
e2e_key "$wid" ctrl+End
e2e_type "$wid" "typed "
# The first pause writes the whole text; what is typed after it is journalled edit by edit.
e2e_wait "$E2E_TIMEOUT" "the page's journal" e2e_journal_holds "typed "
e2e_type "$wid" "in the page"

# File > New > HTML Page: an untitled document, made active.
e2e_key "$wid" alt+f n Return
e2e_key "$wid" ctrl+End
e2e_type "$wid" "typed "
e2e_wait "$E2E_TIMEOUT" "the new page's journal" e2e_journal_holds $'</html>\r\ntyped '
e2e_type "$wid" "in a new page"

# Flushed within two seconds of the last keystroke; then the process dies without a word.
sleep 3
kill -9 "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true
e2e_file_is "$E2E_WORK/page.html" $'<p>saved</p>\r\n' || e2e_fail "page.html changed"

e2e_start_app
dialog=$(e2e_wait_window "$E2E_APP_PID" '^Recover Unsaved Changes$')
# Both lines start at "Open with the unsaved changes".
e2e_key "$dialog" Return
wid=$(e2e_wait_window "$E2E_APP_PID" '^Default Caption$')
e2e_file_is "$E2E_WORK/page.html" $'<p>saved</p>\r\n' || e2e_fail "recovering wrote page.html"

# The new run journals the recovered texts at once, whole, before the old journals go.
e2e_wait "$E2E_TIMEOUT" "the recovered page in this run's journal" e2e_journal_holds "typed in the page"
e2e_journal_holds $'</html>\r\ntyped in a new page' || e2e_fail "the new page was not recovered whole"
[[ $(ls "$state"/*/ | grep -c '^run-') == 1 ]] || e2e_fail "the old run's folder is left: $(ls "$state"/*/)"

# The recovered page is a changed document of its file: Save writes the recovered text there.
e2e_click_middle "$wid"
e2e_key "$wid" ctrl+Tab
e2e_key "$wid" ctrl+s
e2e_wait_file_bytes "$E2E_WORK/page.html" $'<p>saved</p>\r\ntyped in the page'
echo "journal_recovers_after_a_kill: ok"
