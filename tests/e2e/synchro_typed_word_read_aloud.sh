#!/usr/bin/env bash
# What a screen reader reads in the Synchro view follows the typing: with the view shown (Ctrl+D),
# a word typed into a paragraph appears in the view's accessible text after the pause, and the
# saved bytes hold it. The text is read over the accessibility bus, as assistive technology does.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "${1:-}"

command -v dbus-launch >/dev/null || e2e_skip "dbus-launch is missing"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    e2e_skip "the accessibility bindings (python3-pyatspi) are missing"

# A private session bus, on which the accessibility bus starts when the program asks for it.
eval "$(dbus-launch --sh-syntax)"
E2E_PIDS+=("$DBUS_SESSION_BUS_PID")
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null || e2e_skip "no accessibility bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Prints the text of the program's accessible named "Synchro View" (nothing when none is shown).
view_text() {
    /usr/bin/python3 - "$E2E_APP_PID" <<'PY'
import sys
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi

def find(node, depth=0):
    if node is None or depth > 40 or "menu" in node.get_role_name():
        return None
    if node.get_name() == "Synchro View" and node.get_text_iface():
        return node
    for i in range(node.get_child_count()):
        found = find(node.get_child_at_index(i), depth + 1)
        if found:
            return found
    return None

desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    if app is None or app.get_process_id() != int(sys.argv[1]):
        continue
    view = find(app)
    text = view.get_text_iface() if view else None
    if text:
        print(text.get_text(0, text.get_character_count()))
PY
}

view_reads() { view_text 2>/dev/null | grep -q -- "$1"; }

e2e_open_page $'<p>alpha beta</p>\r\n'
wid=$E2E_WID

e2e_key "$wid" ctrl+d
e2e_wait "$E2E_TIMEOUT" "the view to read the page" view_reads 'alpha beta'
# Into the paragraph, after "alpha".
e2e_key "$wid" ctrl+Home
for _ in 1 2 3 4 5 6 7 8; do e2e_key "$wid" Right; done
e2e_type "$wid" " gamma"
e2e_wait "$E2E_TIMEOUT" "the typed word in the view's accessible text" view_reads 'alpha gamma beta'
e2e_key "$wid" ctrl+s
e2e_wait_file_bytes "$E2E_WORK/page.html" $'<p>alpha gamma beta</p>\r\n'
echo "synchro_typed_word_read_aloud: ok"
