#!/usr/bin/env bash
# Runs the built program in real windows on the sample site, in each way that it can be started: the four modes of
# the start menu and the switches C, T, T1 and I. Each run is worked by keyboard and mouse as a user would, and must
# end the program cleanly.
# usage: real_window.sh BIN_FOLDER [PICTURE_FOLDER]
# With a picture folder, the front window is saved there at each step (this needs xwd and netpbm).
set -euo pipefail
[ -n "${VUK_HAS_SCREEN-}" ] || VUK_HAS_SCREEN=1 exec xvfb-run -a -s '-screen 0 1366x768x24' "$0" "$@"
bin=$(realpath "$1")
pictures=
if [ -n "${2-}" ]; then
    pictures=$(realpath -m "$2")
    mkdir -p "$pictures"
fi
export HOME QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR
export LSAN_OPTIONS="suppressions=$(dirname "$(realpath "$0")")/real_window.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
HOME=$(mktemp -d)
XDG_RUNTIME_DIR=$HOME
chmod 700 "$HOME"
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
    echo "The windows shown are: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | paste -sd '|')" >&2
    exit 1
}
in_front() { xdotool getactivewindow getwindowname | grep -q "$1"; }
sql() { "$bin/vuk-cmd" --data dane sql "$1"; }
logged() { sql "select rodzaj || \"user\" from log_par" | grep -q "$1"; }
# The terminal's open interval of this order and mechanic.
clocked() { sql "select count(*) from lista_zl where zlecenie = $1 and mechanik = $2 and stop = ''" | grep -qx 1; }
no_splash() { ! xdotool search --onlyvisible --name '^Tebral-VUK$'; }
ended() { ! kill -0 "$program" 2>/dev/null; }
# The board covers the whole screen of 1366x768.
whole_screen() { xdotool search --onlyvisible --name 'Grafik przyjęć' getwindowgeometry %@ | grep -q 'Geometry: 1366x768'; }
# A click that the board missed while it was being laid out is tried again, as a user would.
spread_board() { whole_screen || { click 66 101 && sleep 1 && whole_screen; }; }

# picture NAME: the front window as it is now.
picture() {
    [ -n "$pictures" ] || return 0
    sleep 0.5
    xwd -id "$(xdotool getactivewindow)" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$pictures/$1.png"
}
# click X Y: the mouse, at a point of the front window.
click() { xdotool mousemove --window "$(xdotool getactivewindow)" "$1" "$2" click 1; }
keys() { xdotool key --delay 80 "$@"; }
type_in() { xdotool type --delay 30 "$1"; }
# The terminal takes a moment over each code before it asks for the next.
scan() {
    type_in "$1"
    keys Return
    sleep 1
}

# start [SWITCH]: the program as the user's shortcut starts it; without a switch, up to its start menu.
start() {
    "$bin/win_vuk" "$@" &
    program=$!
    if [ $# -eq 0 ]; then
        eventually "the start menu" in_front 'Tebral-VUK v\.'
        eventually "the program's picture to close by itself" no_splash
    fi
}
finish() {
    eventually "the program's end" ended
    wait "$program"
}
log_in() {
    eventually "the login" in_front 'Logowanie'
    type_in ADM
    keys Return
    type_in admin
    keys Return
}
# With VUK_SITE_MADE_AT ('YYYY-MM-DD HH:MM:SS') the sample site is made with the clock at that local instant, as a
# site made the evening before the run would be.
make_site=("$bin/vuk-cmd" new-site "$HOME/site" --sample)
[ -z "${VUK_SITE_MADE_AT-}" ] ||
    make_site=("$(dirname "$(realpath "$0")")/../tools/at-instant" "$VUK_SITE_MADE_AT" "${TZ:-Europe/Warsaw}" "${make_site[@]}")
"${make_site[@]}" >/dev/null 2>&1
cd "$HOME/site/win_vuk"
echo 'sys_dir = "dane"' >WIN_VUK.MEM
openbox >/dev/null 2>&1 &
eventually "the window manager" xdotool get_desktop

# The workshop, by keyboard: the adviser finds a van, opens an order for it, thinks better of it, and turns to the
# board with the mouse.
start
picture menu
keys Return
log_in
eventually "the day's tasks, which the main window shows at the program's start" in_front 'Zadania do wykonania'
keys Escape
eventually "the main window" in_front '(Tebral-VUK) '
eventually "the login's record" logged IVKADM
type_in WPI4M
picture vehicles
keys alt+o
eventually "the order editor" in_front 'Nowe zlecenie'
type_in 98500
keys Tab
picture new_order
keys Escape
eventually "the question" in_front 'Zmiany nie zostaną zapisane'
keys alt+t
eventually "the main window" in_front '(Tebral-VUK) '
click 203 57 # "Zlecenia bieżące"
picture board
click 1277 23 # "KONIEC PRACY"
finish

# The time clock, from the menu by mouse: a mechanic types his card and starts on order 4. The sample's mechanics are
# busy at some hours of the day, and the terminal lets nobody start before he has ended his other work.
# The terminal's "today" must not turn between the look at his day and his scans: in the last minutes before
# midnight the step waits for the new day.
until_midnight=$(($(date -d "$(date -d tomorrow +%F)" +%s) - $(date +%s)))
[ "$until_midnight" -gt 300 ] || sleep $((until_midnight + 5))
start
click 309 143 # "Czas pracy"
eventually "the terminal" in_front 'Rejestracja rzeczywistego czasu'
mechanic=$(sql "select kod from prac where kod between 11 and 18 and kod not in
                (select mechanik from lista_zl where stop = '' and zlecenie < 999000) order by kod" | sed -n 2p | tr -d ' ')
card="000$(printf %04d "$mechanic")0" # his card; the terminal reads no check digit
# Before the sample's mechanics come in (the small hours), he first starts his day, as he would at the door. A day
# left open before midnight does not count: the terminal wants one of today.
if ! sql "select count(*) from lista_zl where zlecenie = 999000 and mechanik = $mechanic and stop = ''
          and dnia = date('now', 'localtime')" | grep -qx 1; then
    scan "$card"
    scan 999000
    sleep 2
fi
scan "$card"
scan 4                                # the order
scan 1                                # its first operation
eventually "the registration" clocked 4 "$mechanic"
picture terminal
keys alt+x
finish

# The schedule, by keyboard: the receptionist finds a caller, looks at today's visits and goes back to the menu,
# then opens the reception's board there with the mouse and spreads it over the screen.
start
keys Tab Tab space
log_in
eventually "the month schedule" in_front 'Grafik wizyt i CRM'
type_in '510 060 222'
keys Return
picture schedule
keys alt+g
eventually "the day view" in_front 'Grafik \[A\]'
picture day_view
keys Escape
eventually "the month schedule" in_front 'Grafik wizyt i CRM'
keys alt+k
eventually "the start menu" in_front 'Tebral-VUK v\.'
click 713 143 # "Grafik klientów"
eventually "the wall board" in_front 'Grafik przyjęć do serwisu'
picture wall_board
eventually "the board over the whole screen after a click on \"Rozwiń\"" spread_board
keys minus
finish

# The switches of the shortcuts on the terminal and the reception's screens.
start C
eventually "the terminal" in_front 'Rejestracja rzeczywistego czasu'
click 183 127 # the code's field; an unattended terminal has no "Koniec"
scan 00000123 # mechanic 12
keys Escape minus
finish

start T
eventually "the wall board" in_front 'Grafik przyjęć do serwisu'
eventually "the board over the whole screen after a click on \"Rozwiń\"" spread_board
keys Escape
finish

start T1
eventually "the wall board" in_front 'Grafik przyjęć do serwisu'
eventually "the whole screen" whole_screen
eventually "the start menu behind the board" xdotool search --onlyvisible --name 'Tebral-VUK v\.'
eventually "the program's picture to close by itself" no_splash
picture whole_board
click 80 60 # "Zamknij"
finish

start I
eventually "the end of the reindexing" in_front 'Gotowe'
keys Return
finish
