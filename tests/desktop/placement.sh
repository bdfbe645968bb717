#!/usr/bin/env bash
# Starts Folianto again and again under real window managers, each on a virtual display of its
# own, while the machine is kept busy, and checks after every start that the window manager's
# frame around the main window stands whole in the screen's available area and centred in it
# within 2 pixels.
#
#   placement.sh [options] [PROGRAM CATALOGUE]
#
# PROGRAM is the built folianto (build/src/folianto), CATALOGUE a folder of books
# (examples/catalogue), copied into each new user's documents folder, which is a new user's
# catalogue. A case is a window manager on a screen, WM:WIDTHxHEIGHT[:late][:STARTS] with WM
# openbox, fluxbox or icewm; "late" starts the window manager only once the program's window
# has settled without one, as a session's autostart may. Each case runs its starts one after
# the other on a display of its own, the cases side by side. Odd starts are first starts (a new
# user, with an empty configuration folder), even ones quick restarts (the window closed as its
# close button does, the program started again as soon as it has ended).
#
#   --case CASE     a case to run (again for more; a case given twice runs twice side by side);
#                   without one, the suite's own (default_cases below)
#   --starts N      starts in each case, in place of the case's own (12 when it names none)
#   --loops N       run all the cases N times, one loop after the other
#   --idle          leave the processors idle (by default one busy loop runs on each)
#   --scale F       QT_SCALE_FACTOR for the program
#   --verbose       print every start, not only the misplaced ones
#   --keep          keep the scratch folder: the servers' and the program's output, and
#                   each case's trace of the frame as it moved
#   --watch PATH    the frame watcher (default: beside the program's build, tests/desktop)
#
# Exits with 0 when every start was placed, 1 when one was not, 77 (skipped) when a tool it
# needs is not installed (scripts/setup.sh installs them all).
set -uo pipefail

# The suite's table: openbox on the two laptop screens where the frame just fits, where only
# some starts are misplaced on a busy machine (hence many starts, in several cases side by
# side: one for each two processors, up to four); fluxbox, where the window fills the work
# area's height, and icewm, where it fills the whole work area, which misplace it at all or
# most starts; and two window managers with a panel that come after the program.
processors=$(nproc)
default_cases=()
for k in 1 2 3 4; do
    [ $((2 * k)) -le "$processors" ] || [ $k = 1 ] || break
    default_cases+=("openbox:$([ $((k % 2)) = 1 ] && echo 1366x768 || echo 1280x800):12")
done
default_cases+=(fluxbox:1366x768:3 icewm:800x600:4 icewm:1366x768:late:2 fluxbox:1280x800:late:2)

here=$(cd "$(dirname "$0")" && pwd)
starts=""
loops=1
busy=1
scale=""
verbose=0
keep=0
watch=""
cases=()
while [ $# -gt 0 ]; do
    case "$1" in
    --case) cases+=("$2"); shift 2 ;;
    --starts) starts=$2; shift 2 ;;
    --loops) loops=$2; shift 2 ;;
    --idle) busy=0; shift ;;
    --scale) scale=$2; shift 2 ;;
    --verbose) verbose=1; shift ;;
    --keep) keep=1; shift ;;
    --watch) watch=$2; shift 2 ;;
    -h | --help) usage=1; break ;;
    -*) echo "placement: unknown option $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
if [ -n "${usage:-}" ] || { [ $# -ne 0 ] && [ $# -ne 2 ]; }; then
    sed -n '2,/^set /{/^#/s/^# \{0,1\}//p}' "$0" >&2
    [ -n "${usage:-}" ] && exit 0 || exit 2
fi
program=$(realpath "${1:-$here/../../build/src/folianto}")
catalogue=$(realpath "${2:-$here/../../examples/catalogue}")
watch=$(realpath "${watch:-$(dirname "$program")/../tests/desktop/framewatch}")
[ ${#cases[@]} -gt 0 ] || cases=("${default_cases[@]}")

missing=()
for tool in Xvfb xprop xwininfo wmctrl; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
for c in "${cases[@]}"; do
    wm=${c%%:*}
    case "$wm" in
    openbox | fluxbox | icewm) command -v "$wm" >/dev/null || missing+=("$wm") ;;
    *) echo "placement: unknown window manager in $c" >&2; exit 2 ;;
    esac
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "skipped: not installed: $(printf '%s\n' "${missing[@]}" | sort -u | paste -sd ' ')" \
        "(scripts/setup.sh installs them)"
    exit 77
fi
for f in "$program" "$watch"; do
    [ -x "$f" ] || { echo "placement: $f is not built" >&2; exit 2; }
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/placement.XXXXXX")
main=$$

# Everything started here is written down, process id and name, so that it is ended however
# this script ends; the name guards against a process id taken again meanwhile.
started() {
    echo "$1 $2" >>"$scratch/pids"
}
end_all() {
    [ -f "$scratch/pids" ] || return 0
    local pid name comm signal
    for signal in TERM KILL; do
        while read -r pid name; do
            comm=""
            [ "$pid" = "$BASHPID" ] || read -r comm 2>/dev/null </proc/"$pid"/comm
            [ "$comm" != "$name" ] || kill -$signal "$pid" 2>/dev/null
        done <"$scratch/pids"
        [ $signal = KILL ] || sleep 0.3
    done
}
cleanup() {
    trap - EXIT INT TERM HUP
    end_all
    wait 2>/dev/null
    if [ "$keep" = 1 ]; then
        echo "kept: $scratch"
    else
        rm -rf "$scratch"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
# Should this script be killed outright, this watchdog ends the rest.
(
    trap '' TERM
    while kill -0 "$main" 2>/dev/null; do sleep 0.5; done
    end_all
    [ "$keep" = 1 ] || rm -rf "$scratch"
) &
started $! bash
disown $!

# The clock and a pause without a process of their own: on a busy machine every process
# started costs time between the window system's reports and their reading.
now_ms() { # -> sets ms
    ms=${EPOCHREALTIME/./}
    ms=$((ms / 1000))
}
mkfifo "$scratch/never"
exec {never}<>"$scratch/never"
pause() { # seconds
    read -r -t "$1" -u "$never" _ || :
}

stop_pid() { # pid
    kill -TERM "$1" 2>/dev/null
    for _ in {1..40}; do
        kill -0 "$1" 2>/dev/null || break
        pause 0.05
    done
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

# A virtual display of the given size, at a display number that no other server holds (a
# server refuses one in use, and another number is tried). Sets display and xvfb_pid.
start_display() { # dir size
    local dir=$1 size=$2 n pid got
    for _ in {1..20}; do
        n=$((200 + RANDOM % 700))
        rm -f "$dir/displayfd"
        mkfifo "$dir/displayfd"
        Xvfb ":$n" -displayfd 5 -screen 0 "${size}x24" -nolisten tcp -noreset \
            5>"$dir/displayfd" >>"$dir/xvfb.log" 2>&1 &
        pid=$!
        started $pid Xvfb
        # It writes the display's number once it takes clients, and ends at once when the
        # number is taken.
        got=""
        read -r -t 30 got <"$dir/displayfd"
        if [ "$got" = "$n" ]; then
            display=:$n
            xvfb_pid=$pid
            return 0
        fi
        stop_pid $pid
    done
    echo "no virtual display could be started: $(tail -3 "$dir/xvfb.log")"
    return 1
}

# The window manager, with a home folder of its own, once it has taken the screen: it names
# itself on the root window and has set the available area. Sets wm_pid.
start_wm() { # dir wm
    local dir=$1 wm=$2 args=() props
    mkdir -p "$dir/wmhome"
    [ "$wm" != openbox ] || args=(--sm-disable)
    # With the system's own data folders, where its themes are, whatever the tests' are.
    env -u XDG_DATA_DIRS -u XDG_DATA_HOME -u XDG_CONFIG_DIRS -u XDG_CONFIG_HOME \
        HOME="$dir/wmhome" DISPLAY="$display" "$wm" "${args[@]}" >>"$dir/wm.log" 2>&1 &
    wm_pid=$!
    started $wm_pid "$wm"
    for _ in {1..600}; do
        props=$(DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK _NET_WORKAREA 2>/dev/null)
        [[ $props == *"# 0x"*" = "* ]] && return 0
        pause 0.05
    done
    echo "$wm did not start: $(tail -3 "$dir/wm.log")"
    return 1
}

# What stood in the way when no window came up: whether the program and the window manager
# still run, and how many windows of the program's title the server holds, mapped or not.
stalled() { # pid
    local program=ended manager=none windows
    kill -0 "$1" 2>/dev/null && program=running
    if [ -n "${wm_pid:-}" ]; then
        manager=ended
        kill -0 "$wm_pid" 2>/dev/null && manager=running
    fi
    windows=$(DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -c '"Tarvisco Folianto"')
    echo "program $program, window manager $manager, $windows windows of its title"
}

# Waits until the frame has stood still a while (framewatch's exit codes). A misplacement
# that lasts is looked for, not a passing one: a misplaced frame is watched for longer, so
# that a placement still on its way on a busy machine is not taken for the last one.
#   -> sets reading (framewatch's two lines), up (ms until the window came up) and what
settle() { # pid still_ms [framed]
    local rc
    reading=$(DISPLAY=$display FRAMEWATCH_TRACE=1 "$watch" "$1" "$2" 45000 "${3:-}" 2>>"$dir/trace")
    rc=$?
    read -r _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ up _ <<<"$reading"
    if [ $rc = 0 ] && ! judge; then
        reading=$(DISPLAY=$display FRAMEWATCH_TRACE=1 "$watch" "$1" 2500 45000 "${3:-}" \
            2>>"$dir/trace")
        rc=$?
    fi
    case $rc in
    0) return 0 ;;
    2) what="no window came up within 45 s ($(stalled "$1")); " ;;
    3) what="the program ended; " ;;
    4) what="the window did not stand still for 45 s; " ;;
    *) what="the frame could not be read; " ;;
    esac
    return 1
}

# Whether the frame of the reading stands whole in the available area and centred in it
# within 2 pixels, and is the program's only window. Sets what to what is wrong.
judge() {
    local fw fh fx fy ax ay aw ah windows names=${reading#*$'\n'} dx dy
    read -r _ fw fh fx fy _ _ _ _ _ _ ax ay aw ah _ _ _ windows _ <<<"$reading"
    what=""
    # One window, the main window, and not a message box over it or in its place (which bears
    # the same title).
    if [ "$windows" != 1 ] || [ "$names" != "Tarvisco Folianto (normal)" ]; then
        what+="windows came up: $names; "
    fi
    if [ "$fx" -lt "$ax" ] || [ "$fy" -lt "$ay" ] || [ $((fx + fw)) -gt $((ax + aw)) ] ||
        [ $((fy + fh)) -gt $((ay + ah)) ]; then
        what+="not whole in the area; "
    fi
    # Twice the distance from the centred place, so that a half pixel counts.
    dx=$((2 * (fx - ax) - (aw - fw)))
    dy=$((2 * (fy - ay) - (ah - fh)))
    if [ ${dx#-} -gt 4 ] || [ ${dy#-} -gt 4 ]; then
        what+="not centred (centred at $((ax + (aw - fw) / 2)),$((ay + (ah - fh) / 2))); "
    fi
    [ -z "$what" ]
}

# The reading as geometries: frame, client (inside) and area. Sets described.
describe() {
    local fw fh fx fy cw ch cx cy ax ay aw ah
    read -r _ fw fh fx fy _ cw ch cx cy _ ax ay aw ah _ <<<"$reading"
    described="frame ${fw}x${fh}+${fx}+${fy} client ${cw}x${ch}+${cx}+${cy} area ${aw}x${ah}+${ax}+${ay}"
}

# One case: a display, its window manager and its starts. Writes one line per start to
# $dir/results: good or bad, the start, the frame, and what is wrong.
run_case() { # dir wm size late starts
    local dir=$1 wm=$2 size=$3 late=$4 n=$5 i kind pid client status before t0 t1 t2 ms
    local home=$dir/home comm words
    comm=$(basename "$program")
    comm=${comm:0:15}
    mkdir -p "$dir/runtime"
    chmod 700 "$dir/runtime"
    if [ "$late" = 0 ]; then
        start_display "$dir" "$size" && start_wm "$dir" "$wm" || return 1
    fi
    for ((i = 1; i <= n; i++)); do
        if [ $((i % 2)) = 1 ]; then
            kind=first
            rm -rf "$home"
            mkdir -p "$home/Documents" "$home/.config"
            cp -r "$catalogue"/. "$home/Documents/"
        else
            kind=restart
        fi
        if [ "$late" = 1 ]; then
            start_display "$dir" "$size" || return 1
        fi
        now_ms
        t0=$ms
        env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_SCALE_FACTOR -u QT_QPA_PLATFORMTHEME \
            DISPLAY="$display" QT_QPA_PLATFORM=xcb HOME="$home" XDG_CONFIG_HOME="$home/.config" \
            XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$dir/runtime" \
            ${scale:+QT_SCALE_FACTOR=$scale} "$program" >>"$dir/program.log" 2>&1 &
        pid=$!
        started $pid "$comm"
        status=bad
        what=""
        before=""
        reading=""
        up=""
        echo "start $i" >>"$dir/trace"
        if [ "$late" = 1 ]; then
            # The window manager comes a while after the window has settled without one.
            if settle $pid 2000; then
                describe
                before="without a window manager: $described; "
                start_wm "$dir" "$wm" && settle $pid 600 framed && judge && status=good
            fi
        elif settle $pid 600 framed; then
            judge && status=good
        fi
        now_ms
        t1=$ms
        read -r _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ client _ <<<"$reading"
        if [ "$status" = bad ] && [ -n "$client" ]; then
            # On one line, each run of blanks as one.
            read -r -d '' -a words < <(DISPLAY=$display xprop -id "$client" WM_NORMAL_HINTS \
                _NET_FRAME_EXTENTS 2>&1)
            what+="${words[*]}"
        fi
        # The window manager closes it, as its close button does, and it ends by itself.
        if [ -n "$client" ] && kill -0 $pid 2>/dev/null; then
            DISPLAY=$display wmctrl -i -c "$client" 2>/dev/null
            for _ in {1..200}; do
                kill -0 $pid 2>/dev/null || break
                pause 0.05
            done
            if kill -0 $pid 2>/dev/null; then
                status=bad
                what+="; did not end within 10 s of being closed"
            fi
        fi
        stop_pid $pid
        now_ms
        t2=$ms
        described=""
        [ -z "$reading" ] || describe
        echo "$status $i ($kind) $described (up after ${up:-?} ms, settled after" \
            "$((t1 - t0)) ms, ended $((t2 - t1)) ms after) $before$what" >>"$dir/results"
        if [ "$late" = 1 ]; then
            [ -z "${wm_pid:-}" ] || stop_pid "$wm_pid"
            stop_pid "$xvfb_pid"
        fi
    done
    return 0
}

failed=0
now_ms
start_all=$ms
busy_pids=()
if [ "$busy" = 1 ]; then
    for _ in $(seq "$processors"); do
        # Each ends by itself once this script has ended.
        (while kill -0 "$main" 2>/dev/null; do :; done) &
        busy_pids+=($!)
        started $! bash
    done
fi
for loop in $(seq "$loops"); do
    lanes=()
    k=0
    for c in "${cases[@]}"; do
        k=$((k + 1))
        IFS=: read -r wm size opt1 opt2 <<<"$c"
        late=0
        n=12
        for o in $opt1 $opt2; do
            case "$o" in
            late) late=1 ;;
            *[!0-9]*) echo "placement: cannot read $c" >&2; exit 2 ;;
            *) n=$o ;;
            esac
        done
        [ -z "$starts" ] || n=$starts
        dir=$scratch/loop$loop/case$k
        mkdir -p "$dir"
        name="$wm $size${scale:+ at scale $scale}"
        [ $late = 0 ] || name+=" (window manager after the program)"
        echo "$name" >"$dir/name"
        run_case "$dir" "$wm" "$size" "$late" "$n" >>"$dir/errors" 2>&1 &
        lanes+=($!)
        started $! bash
    done
    wait "${lanes[@]}"
    for dir in "$scratch/loop$loop"/case*; do
        name=$(cat "$dir/name")
        [ "$loops" = 1 ] || name="loop $loop: $name"
        touch "$dir/results"
        total=$(wc -l <"$dir/results")
        bad=$(grep -c '^bad ' "$dir/results")
        if [ -s "$dir/errors" ]; then
            failed=1
            echo "FAIL: $name: $(cat "$dir/errors")"
        fi
        if [ "$bad" -gt 0 ]; then
            failed=1
            # With the frames it stood in, and how often.
            echo "FAIL: $name: $bad of $total starts misplaced:" \
                "$(grep '^bad ' "$dir/results" | awk '{print $5}' | sort | uniq -c |
                    awk '{printf "%s%s (%d)", (NR > 1 ? ", " : ""), $2, $1}')"
        elif [ ! -s "$dir/errors" ]; then
            echo "ok: $name: $total starts placed"
        fi
        if [ "$verbose" = 1 ]; then
            sed "s/^[a-z]* /  start /" "$dir/results"
        else
            grep '^bad ' "$dir/results" | sed "s/^bad /  start /"
        fi
    done
done
[ ${#busy_pids[@]} = 0 ] || kill "${busy_pids[@]}" 2>/dev/null
now_ms
echo "$((ms - start_all)) ms"
exit $failed
