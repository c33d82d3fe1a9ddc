#!/usr/bin/env bash
# Sets everything up, builds the editor and starts it on FILE (default: the welcome page).
#
#   bash scripts/run.sh [FILE]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    cat >&2 <<'EOF'
run.sh: no display to show the editor on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it from one of these:
  - a terminal inside your desktop session;
  - an SSH session with X forwarding:     ssh -X user@host, then bash scripts/run.sh
  - a virtual screen on a headless host:  xvfb-run -a bash scripts/run.sh
    (xvfb-run comes with the xvfb package: apt-get install -y xvfb xauth)
EOF
    exit 2
fi

file=${1:-$root/data/Samples/welcome.html}
if [[ ! -f $file ]]; then
    echo "run.sh: no such file: $file" >&2
    exit 1
fi
# An absolute path can never be taken for a Qt option such as -style.
file=$(realpath -- "$file")

bash "$root/scripts/setup.sh" kestrovan
exec "$root/build/bin/kestrovan" "$file"
