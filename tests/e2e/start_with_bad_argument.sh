#!/usr/bin/env bash
# Started on a FIFO or a path that does not exist, the program says what is wrong (a message
# box) instead of showing an empty window; a FIFO never blocks the start.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

e2e_settings $'[Options]\niIntroNoShow=1\n'
mkfifo "$E2E_WORK/pipe.html"
for argument in pipe.html absent.html; do
    e2e_start_app "$argument"
    message=$(e2e_wait_window "$E2E_APP_PID" '^KestroVan Message$')
    e2e_key "$message" Return
    wid=$(e2e_wait_window "$E2E_APP_PID" '^Default Caption$')
    e2e_key "$wid" alt+F4
    e2e_wait_exit "$E2E_APP_PID"
done
echo "start_with_bad_argument: ok"
