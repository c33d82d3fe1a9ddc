#!/usr/bin/env bash
# The editor starts on a document named on its command line; a second start hands its document
# to the running window and ends at once, and that document becomes the active tab.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

# A second start finds the running window by its title, which comes from the settings file.
e2e_settings $'[Form]\nCaption=KestroVan\n'
first='<!DOCTYPE html>
<title>first</title>
'
second='second document
'
printf '%s' "$first" >"$E2E_WORK/first.html"
printf '%s' "$second" >"$E2E_WORK/second.html"

# Relative paths: both starts resolve them against their own current folder.
e2e_start_app first.html
wid=$(e2e_wait_window "$E2E_APP_PID" '^KestroVan$')
[[ $(e2e_title "$wid") == KestroVan ]] || e2e_fail "window title is '$(e2e_title "$wid")'"
e2e_alive "$E2E_APP_PID" || e2e_fail "the first instance is gone after showing its window"

started=$EPOCHREALTIME
rc=$(e2e_run_app 10 second.html)
took=$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }')
e2e_log "second start exited with $rc after ${took}s"
[[ $rc == 0 ]] || e2e_fail "the second start exited with code $rc"
awk -v t="$took" 'BEGIN { exit !(t < 5) }' || e2e_fail "the second start took ${took}s"
e2e_alive "$E2E_APP_PID" || e2e_fail "the first instance is gone after the hand-over"

# The handed document is the active tab: what is typed and saved lands in second.html only.
read -r width height < <(xdotool getwindowgeometry --shell "$wid" |
    awk -F= '/^WIDTH/ { w = $2 } /^HEIGHT/ { h = $2 } END { print w, h }')
e2e_click "$wid" $((width / 2)) $((height / 2))
e2e_key "$wid" ctrl+End
e2e_type "$wid" "handed over"
e2e_key "$wid" ctrl+s
e2e_wait_file_contains "$E2E_WORK/second.html" "handed over"
e2e_file_is "$E2E_WORK/first.html" "$first" || e2e_fail "first.html changed"
echo "start_and_open: ok"
