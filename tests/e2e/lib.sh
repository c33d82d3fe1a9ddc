# Helpers for end-to-end runs of the real kestrovan binary on a private X server.
#
# A test script sources this file and calls e2e_init with the path of the binary:
#
#     . "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
#     e2e_init "$1"
#     e2e_start_app "$E2E_WORK/page.html"
#     wid=$(e2e_wait_window "$E2E_APP_PID" '^KestroVan$')
#
# Every run gets its own Xvfb display, HOME, TMPDIR and XDG_RUNTIME_DIR, so the single-instance
# socket and the settings never meet a real session, and its own copy of the binary's folder,
# so the settings file beside the executable is private too. Everything started here is
# stopped and removed at exit. Every wait is bounded by E2E_TIMEOUT seconds.
#
# Run directly (`bash lib.sh path/to/kestrovan`), it checks the harness itself.

E2E_TIMEOUT=${E2E_TIMEOUT:-20}
E2E_PIDS=()
E2E_DIR=
E2E_XVFB_PID=
E2E_APP_PID=

e2e_log() { printf '[e2e %s] %s\n' "$(date +%T)" "$*" >&2; }

e2e_fail() {
    e2e_log "FAIL: $*"
    e2e_dump_logs
    exit 1
}

# Exit code 77 reports a skipped test to CTest (SKIP_RETURN_CODE 77).
e2e_skip() {
    e2e_log "SKIP: $*"
    exit 77
}

e2e_dump_logs() {
    local log window
    # What the user would see: a question left open explains most keys that went nowhere.
    if [[ -n ${E2E_APP_PID:-} ]]; then
        for window in $(xdotool search --all --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null); do
            e2e_log "window shown: '$(xdotool getwindowname "$window" 2>/dev/null)'"
        done
    fi
    for log in "$E2E_DIR"/*.log; do
        [[ -s $log ]] || continue
        e2e_log "---- ${log##*/} ----"
        tail -n 40 "$log" >&2
    done
}

# e2e_wait SECONDS WHAT COMMAND...: run COMMAND until it succeeds; fail after SECONDS.
e2e_wait() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || e2e_fail "gave up after ${seconds}s waiting for $what"
        sleep 0.1
    done
}

# e2e_init BINARY: private environment, a copy of the binary's folder, and an X server.
e2e_init() {
    local binary=${1:-}
    [[ -n $binary && -x $binary ]] || e2e_fail "usage: $0 path/to/kestrovan (got '${binary}')"
    e2e_private_env
    e2e_copy_app "$binary"
    e2e_start_xvfb
}

# The run's own folder (removed at exit) with its HOME, TMPDIR and XDG folders; $E2E_WORK in it.
e2e_private_env() {
    local tool
    for tool in Xvfb xauth xdotool mcookie timeout; do
        command -v "$tool" >/dev/null || e2e_fail "$tool is missing; run: bash scripts/setup.sh"
    done

    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kv-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    mkdir -p "$E2E_DIR"/{home,tmp,runtime,config,cache,data,work,app}
    chmod 700 "$E2E_DIR/runtime"
    export HOME=$E2E_DIR/home TMPDIR=$E2E_DIR/tmp XDG_RUNTIME_DIR=$E2E_DIR/runtime
    export XDG_CONFIG_HOME=$E2E_DIR/config XDG_CACHE_HOME=$E2E_DIR/cache
    export XDG_DATA_HOME=$E2E_DIR/data
    # Nothing of the caller's desktop session may leak in.
    unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER XDG_SESSION_TYPE
    unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
    export QT_QPA_PLATFORM=xcb
    E2E_WORK=$E2E_DIR/work
}

# The program keeps its settings file beside the executable, so each run gets its own copy of
# the folder: the executable and the data folders, without test programs or a settings file.
e2e_copy_app() {
    local binary=$1 src entry name
    src=$(dirname "$(realpath "$binary")")
    E2E_APP_DIR=$E2E_DIR/app
    E2E_APP=$E2E_APP_DIR/$(basename "$binary")
    cp "$binary" "$E2E_APP"
    for entry in "$src"/*; do
        name=${entry##*/}
        if [[ -d $entry ]]; then
            cp -R "$entry" "$E2E_APP_DIR/"
        elif [[ -f $entry && ! -x $entry && $name != *.INI ]]; then
            cp "$entry" "$E2E_APP_DIR/"
        fi
    done
}

# Xvfb picks a free display itself (-displayfd) and writes its number once it accepts clients.
# -noreset: a run that starts the program again after it ended must not meet the server resetting
# once its last client left (the new start then fails to connect).
e2e_start_xvfb() {
    local cookie display_file=$E2E_DIR/xvfb.display
    cookie=$(mcookie)
    export XAUTHORITY=$E2E_DIR/Xauthority
    # The server loads every cookie in the file whatever display it is filed under.
    touch "$XAUTHORITY"
    xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -auth "$XAUTHORITY" \
        3>"$display_file" >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    E2E_PIDS+=("$E2E_XVFB_PID")
    e2e_wait "$E2E_TIMEOUT" "Xvfb to start" e2e_xvfb_ready "$display_file"
    export DISPLAY=:$(head -n 1 "$display_file")
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
    e2e_log "Xvfb pid $E2E_XVFB_PID on display $DISPLAY"
}

e2e_xvfb_ready() {
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || e2e_fail "Xvfb exited at start"
    [[ $(wc -l <"$1") -ge 1 ]]
}

# e2e_start_app ARGS...: start the program in the background from $E2E_WORK; sets E2E_APP_PID.
e2e_start_app() {
    (cd "$E2E_WORK" && exec "$E2E_APP" "$@") >>"$E2E_DIR/app.log" 2>&1 &
    E2E_APP_PID=$!
    E2E_PIDS+=("$E2E_APP_PID")
    e2e_log "started ${E2E_APP##*/} $* (pid $E2E_APP_PID)"
}

# e2e_run_app SECONDS ARGS...: run the program to its end from $E2E_WORK; prints its exit code
# (124 when it had to be stopped after SECONDS).
e2e_run_app() {
    local seconds=$1 rc=0
    shift
    (cd "$E2E_WORK" && exec timeout -k 2 "$seconds" "$E2E_APP" "$@") \
        >>"$E2E_DIR/app2.log" 2>&1 || rc=$?
    echo "$rc"
}

e2e_alive() { kill -0 "$1" 2>/dev/null; }

# e2e_wait_exit PID [CODE]: wait until the program ends and check its exit code (default 0), so
# that a sanitizer's report at exit fails the test too.
e2e_wait_exit() {
    local pid=$1 expected=${2:-0} rc=0
    e2e_wait "$E2E_TIMEOUT" "pid $pid to end" e2e_ended "$pid"
    wait "$pid" || rc=$?
    [[ $rc == "$expected" ]] || e2e_fail "the program ended with code $rc, not $expected"
}

e2e_ended() { ! e2e_alive "$1"; }

# True when a journal of the program (in this run's own state folder) holds the text.
e2e_journal_holds() { grep -qaF -- "$1" "$HOME"/.local/state/kestrovan/*/run-*/*.kvj 2>/dev/null; }

# e2e_settings TEXT: write the settings file (the executable's name with extension ".INI").
e2e_settings() {
    local name=${E2E_APP##*/}
    printf '%s' "$1" >"$E2E_APP_DIR/${name%.*}.INI"
}

# e2e_open_page [CONTENT]: start the program on $E2E_WORK/page.html (first written with CONTENT
# when given) with the start dialog off; E2E_WID is then its main window, shown.
e2e_open_page() {
    e2e_settings $'[Options]\niIntroNoShow=1\n'
    if (($#)); then
        printf '%s' "$1" >"$E2E_WORK/page.html"
    fi
    e2e_start_app page.html
    E2E_WID=$(e2e_wait_window "$E2E_APP_PID" '^Default Caption$')
}

# e2e_wait_window PID [TITLE-REGEX]: print the id of the first visible window of PID.
e2e_wait_window() {
    local pid=$1 title=${2:-.} wid deadline=$((SECONDS + E2E_TIMEOUT))
    while ((SECONDS < deadline)); do
        e2e_alive "$pid" || e2e_fail "the program (pid $pid) exited before showing a window"
        wid=$(xdotool search --all --onlyvisible --pid "$pid" --name "$title" 2>/dev/null | head -n 1)
        if [[ -n $wid ]]; then
            echo "$wid"
            return 0
        fi
        sleep 0.1
    done
    e2e_fail "no visible window of pid $pid titled /$title/ after ${E2E_TIMEOUT}s;" \
        "its windows: $(e2e_window_list "$pid")"
}

# True when the program shows no window with a title matching TITLE.
e2e_no_window() {
    [[ -z $(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null) ]]
}

e2e_window_list() {
    local wid
    for wid in $(xdotool search --pid "$1" --name . 2>/dev/null); do
        printf '[%s] ' "$(xdotool getwindowname "$wid")"
    done
}

e2e_title() { xdotool getwindowname "$1"; }

# Without a window manager the window gets the keyboard only when asked for it.
e2e_focus() {
    timeout "$E2E_TIMEOUT" xdotool windowfocus --sync "$1" ||
        e2e_fail "could not give window $1 the keyboard focus"
}

# e2e_key WINDOW KEY...: e.g. e2e_key "$wid" ctrl+s
e2e_key() {
    local wid=$1
    shift
    e2e_focus "$wid"
    xdotool key --clearmodifiers --delay 50 "$@"
}

# e2e_type WINDOW TEXT
e2e_type() {
    e2e_focus "$1"
    xdotool type --clearmodifiers --delay 20 -- "$2"
}

# e2e_click WINDOW X Y: left click at X,Y inside the window.
e2e_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# e2e_click_middle WINDOW: left click in the middle of the window.
e2e_click_middle() {
    local width height
    read -r width height < <(xdotool getwindowgeometry --shell "$1" |
        awk -F= '/^WIDTH/ { w = $2 } /^HEIGHT/ { h = $2 } END { print w, h }')
    e2e_click "$1" $((width / 2)) $((height / 2))
}

# e2e_wait_file_bytes FILE EXPECTED: wait until FILE holds exactly the bytes EXPECTED.
e2e_wait_file_bytes() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until e2e_file_is "$1" "$2"; do
        ((SECONDS < deadline)) ||
            e2e_fail "$1 should hold '$2' but holds '$(head -c 200 "$1" 2>/dev/null)'"
        sleep 0.1
    done
}

e2e_file_is() { [[ -f $1 ]] && cmp -s "$1" <(printf '%s' "$2"); }

# e2e_wait_file_contains FILE TEXT: wait until FILE contains TEXT.
e2e_wait_file_contains() {
    e2e_wait "$E2E_TIMEOUT" "$1 to contain '$2'" grep -qF -- "$2" "$1"
}

# Stops what this run started, newest first, then removes its folder (kept with E2E_KEEP=1).
e2e_cleanup() {
    local rc=$? i pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[i]}
        e2e_alive "$pid" || continue
        kill -TERM "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            e2e_alive "$pid" || break
            sleep 0.1
        done
        ! e2e_alive "$pid" || kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    E2E_PIDS=()
    if [[ -n $E2E_DIR && -d $E2E_DIR ]]; then
        if [[ ${E2E_KEEP:-0} == 1 ]]; then
            e2e_log "kept $E2E_DIR"
        else
            rm -rf "$E2E_DIR"
        fi
    fi
    return "$rc"
}

# Run directly: check that the harness itself works.
if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    e2e_init "${1:-}"
    [[ $(xdotool getdisplaygeometry) == "1280 1024" ]] || e2e_fail "unexpected screen size"
    [[ -x $E2E_APP && ! -e ${E2E_APP%/*}/kestrovan.INI ]] || e2e_fail "bad copy of the program"
    [[ $HOME == "$E2E_DIR"/* && $TMPDIR == "$E2E_DIR"/* ]] || e2e_fail "environment not private"
    xvfb_pid=$E2E_XVFB_PID dir=$E2E_DIR
    e2e_cleanup
    ! e2e_alive "$xvfb_pid" || e2e_fail "Xvfb still runs after cleanup"
    [[ ! -e $dir ]] || e2e_fail "$dir still exists after cleanup"
    echo "e2e harness: ok"
fi
