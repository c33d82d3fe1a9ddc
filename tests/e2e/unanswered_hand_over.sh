#!/usr/bin/env bash
# A second start whose running instance cannot answer (stopped here) does not drop its file: it
# opens its own window with the file within a second or two. Before, it waited 10 s, showed
# nothing and ended.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

e2e_open_page $'<p>first</p>\r\n'
first=$E2E_APP_PID
printf 'second\r\n' >"$E2E_WORK/second.txt"
kill -STOP "$first"

started=$EPOCHREALTIME
e2e_start_app second.txt
second=$E2E_APP_PID
wid=$(e2e_wait_window "$second" '^Default Caption$')
took=$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }')
e2e_log "the second start showed its window after ${took}s"
awk -v t="$took" 'BEGIN { exit !(t < 4) }' || e2e_fail "its window came after ${took}s"

# Its window holds the file: what is typed and saved lands there.
e2e_click_middle "$wid"
e2e_key "$wid" ctrl+End
e2e_type "$wid" "typed"
e2e_key "$wid" ctrl+s
e2e_wait_file_bytes "$E2E_WORK/second.txt" $'second\r\ntyped'

kill -CONT "$first"
e2e_key "$wid" alt+F4
e2e_wait_exit "$second"
echo "unanswered_hand_over: ok"
