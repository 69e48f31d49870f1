#!/usr/bin/env bash
# Runs the built program in a real window on the sample site: start menu, login, main window.
# usage: real_window.sh BIN_FOLDER
set -euo pipefail
[ -n "${VUK_HAS_SCREEN-}" ] || VUK_HAS_SCREEN=1 exec xvfb-run -a -s '-screen 0 1366x768x24' "$0" "$@"
bin=$1
export HOME QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR
HOME=$(mktemp -d)
XDG_RUNTIME_DIR=$HOME
unset XDG_DATA_HOME XDG_CONFIG_HOME
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$HOME"' EXIT

# eventually WHAT COMMAND...
eventually() {
    local what=$1
    shift
    for _ in $(seq 600); do
        "$@" >/dev/null 2>&1 && return
        sleep 0.2
    done
    echo "Gave up waiting for $what; the active window is: $(xdotool getactivewindow getwindowname)" >&2
    exit 1
}
in_front() { xdotool getactivewindow getwindowname | grep -q "$1"; }
logged() { "$bin/vuk-cmd" --data dane sql "select rodzaj || \"user\" from log_par" | grep -q "$1"; }

"$bin/vuk-cmd" new-site "$HOME/site" --sample >/dev/null 2>&1
cd "$HOME/site/win_vuk"
echo 'sys_dir = "dane"' >WIN_VUK.MEM
openbox >/dev/null 2>&1 &
eventually "the window manager" xdotool get_desktop
"$bin/win_vuk" &

eventually "the start menu" in_front 'Tebral-VUK v\.'
xdotool key Return
eventually "the login" in_front 'Logowanie'
xdotool type ADM
xdotool key Return
xdotool type admin
xdotool key Return
eventually "the main window" logged IVKADM
