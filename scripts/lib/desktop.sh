# Shell functions that drive the program on an X display with xdotool, for scripts/run's session
# without a display and for the desktop tests. Sourced; they use $DISPLAY and set globals:
#   WIN  the program's window id, OX/OY its screen position.
# Points in the window are given in the program's own (logical) pixels; with SCALE set (GDK_SCALE's
# value, 1 when unset) they are turned into the screen's device pixels.

# Starts Xvfb on a free display, of the given size (1280x800 when none is given), and openbox on it;
# sets DISPLAY, XVFB_PID and WM_PID.
start_virtual_display() { # [WIDTHxHEIGHT]
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x800}x24" -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
  XVFB_PID=$!
  local number
  read -r -t 10 number <"$fifo" || true
  rm -f "$fifo"
  [ -n "$number" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$number"
  openbox --sm-disable >/dev/null 2>&1 &
  WM_PID=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "openbox did not start" >&2
  return 1
}

# Gives every character of the text that the keyboard map lacks a key of its own. Call it before the
# program starts: xdotool would otherwise change the map for each such character as it types it, and
# a program that reads the changed map after the key has come loses the key.
bind_keys_for() { # text
  local spare code
  spare=($(xmodmap -pke | awk 'NF == 3 { print $2 }' | sort -rn))
  for code in $(printf '%s' "$1" | iconv -f UTF-8 -t UTF-32BE | od -An -v -tx1 | tr -d ' \n' | fold -w8); do
    code=$((16#$code))
    [ "$code" -lt 128 ] && continue
    [ ${#spare[@]} -gt 0 ] || { echo "no free key for U+$(printf %04X "$code")" >&2; return 1; }
    xmodmap -e "keycode ${spare[0]} = $(printf 'U%04X' "$code")"
    spare=("${spare[@]:1}")
  done
}

# Safe to call when either has gone already.
stop_virtual_display() {
  if [ -n "${WM_PID:-}" ]; then kill "$WM_PID" 2>/dev/null || true; fi
  if [ -n "${XVFB_PID:-}" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  WM_PID= XVFB_PID=
}

# True when something answers HTTP on host:port.
answers() {
  (exec 3<>"/dev/tcp/${1%:*}/${1#*:}") 2>/dev/null
}

# A loopback port that nothing answers on now.
free_port() {
  local port
  while :; do
    port=$((20000 + RANDOM % 30000))
    answers "127.0.0.1:$port" || { echo "$port"; return; }
  done
}

# Waits up to 30 s for the service on host:port to answer.
wait_for_service() {
  for _ in $(seq 300); do
    answers "$1" && return 0
    sleep 0.1
  done
  echo "nothing answers on $1" >&2
  return 1
}

# Waits up to 10 s for the program's window to be shown and to have the keyboard; sets WIN, OX, OY.
wait_for_window() {
  for _ in $(seq 200); do
    WIN=$(xdotool search --onlyvisible --class '^searcher$' 2>/dev/null | head -1 || true)
    if [ -n "$WIN" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$WIN" ]; then
      read_geometry
      return 0
    fi
    sleep 0.05
  done
  echo "the program's window did not appear or did not get the keyboard" >&2
  return 1
}

# Sets OX, OY, WIDTH, HEIGHT from the window's geometry.
read_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  OX=$X OY=$Y
}

# Prints the desktop's work area as "X Y WIDTH HEIGHT".
work_area() {
  xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4
}

# The darkest grey (0..1) in a screen rectangle: below 0.5 means text is drawn there.
darkest() { # x y width height
  import -window root -crop "${3}x${4}+${1}+${2}" -colorspace gray -format '%[fx:minima]' info: 2>/dev/null
}

# Waits up to 10 s for text to appear in a rectangle of the window (client coordinates).
wait_for_text() { # x y width height
  local s=${SCALE:-1}
  for _ in $(seq 100); do
    awk -v v="$(darkest $((OX + s * $1)) $((OY + s * $2)) $((s * $3)) $((s * $4)))" \
      'BEGIN { exit !(v != "" && v < 0.5) }' && return 0
    sleep 0.1
  done
  echo "no text appeared at $1,$2" >&2
  return 1
}

# Clicks at a point of the window (client coordinates) with a button.
click_at() { # x y [button]
  xdotool mousemove $((OX + ${SCALE:-1} * $1)) $((OY + ${SCALE:-1} * $2)) click "${3:-1}"
}

# Types a keyword into the keyword box and presses Enter; waits for the first film row. The keyword's
# characters must have keys on the keyboard map since before the program started (bind_keys_for).
# The row is looked for left of the suggestion list, whose black border would otherwise count as
# text while the list is still shown.
search_films() { # keyword
  click_at 300 50
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
  wait_for_text 4 124 30 14 || { echo "no film was listed for $1" >&2; return 1; }
}

# Clicks the first film and waits for its first episode. A failed listing draws a row too, so the row
# counts only when it holds a link: it is copied, and EPISODE_LINK is set to what the clipboard holds.
list_first_film() {
  click_at 30 131
  wait_for_text 262 124 40 14 || return 1
  EPISODE_LINK=$(copy_first_episode_link) || return 1
  case "$EPISODE_LINK" in
    qvod://* | bdhd://*) return 0 ;;
  esac
  echo "the first episode holds no link: \"$EPISODE_LINK\"" >&2
  return 1
}

# True while one of the program's popup menus is shown.
menu_shown() {
  local window
  for window in $(xdotool search --onlyvisible --class '^searcher$' 2>/dev/null); do
    xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_POPUP_MENU && return 0
  done
  return 1
}

# Waits up to 10 s for the program's popup menu to be shown (it has the keyboard by then).
wait_for_menu() {
  for _ in $(seq 100); do
    menu_shown && return 0
    sleep 0.1
  done
  echo "no popup menu appeared" >&2
  return 1
}

# Right-clicks the first episode and chooses the menu item at that position (separators skipped).
choose_on_first_episode() { # item-number
  click_at 300 131 3
  wait_for_menu || return 1
  local keys=()
  for _ in $(seq "$1"); do keys+=(Down); done
  xdotool key "${keys[@]}" Return
}

# Waits up to 10 s for a window whose title matches to have the keyboard, then presses a key in it.
answer_window() { # title key
  local window
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    if [ -n "$window" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; then
      xdotool key "$2"
      return 0
    fi
    sleep 0.1
  done
  echo "no window \"$1\" got the keyboard" >&2
  return 1
}

# Copies the first episode's link and dismisses the message; prints the clipboard.
copy_first_episode_link() {
  choose_on_first_episode 3 || return 1
  answer_window '^信息：$' Return || return 1
  timeout 5 xclip -o -selection clipboard
}

# Saves the first episode's seed file under the given path (typed into the save dialog).
save_first_episode() { # path
  choose_on_first_episode 4 || return 1
  answer_window '^另存为$' ctrl+a || return 1
  xdotool type --delay 20 "$1"
  xdotool key Return
  answer_window '^信息：$' Return
}

screenshot() { # file
  import -window root "$1"
}

# The program's window alone, at its place and size as last read (read_geometry).
window_screenshot() { # file
  import -window root -crop "${WIDTH}x${HEIGHT}+${OX}+${OY}" +repage "$1"
}

# The surroundings of a desktop test: a work folder ($work) that goes with the test, the virtual
# display (of the given size) and searchd on a free port ($port). When the test ends the program
# ($program_pid, see start_program) and the service are stopped and all of it goes. `fail` says
# why, keeps a screenshot at the given path and ends the test. Without Xvfb the test is skipped
# (exit 77).
begin_desktop_test() { # searchd failure-screenshot [WIDTHxHEIGHT]
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
  work=$(mktemp -d)
  FAILURE_SHOT=$2
  mkdir -p "$(dirname "$FAILURE_SHOT")"
  trap end_desktop_test EXIT
  trap "exit 1" TERM INT
  start_virtual_display ${3:+"$3"} || fail "no virtual display"
  port=$(free_port)
  "$1" --port "$port" --db "$work/catalogue.db" >"$work/searchd.log" 2>&1 &
  service_pid=$!
  wait_for_service "127.0.0.1:$port" || fail "searchd did not start"
}

end_desktop_test() {
  set +e  # a process that has gone already must not keep the rest running
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null
  [ -n "${service_pid:-}" ] && kill "$service_pid" 2>/dev/null
  stop_virtual_display
  wait 2>/dev/null
  rm -rf "$work"
}

fail() {
  echo "FAILED: $*"
  screenshot "$FAILURE_SHOT" 2>/dev/null && echo "screen at the failure: $FAILURE_SHOT"
  exit 1
}

# Starts the program against the test's searchd, with a home of its own in the work folder, and
# waits for its window.
start_program() { # searcher
  export SEARCHER_SERVICE_HOST="127.0.0.1:$port" SEARCHER_SUGGEST_HOST="127.0.0.1:$port"
  export HOME="$work" XDG_DATA_HOME="$work/data" GSETTINGS_BACKEND=memory
  "$1" >"$work/searcher.log" 2>&1 &
  program_pid=$!
  wait_for_window || fail "no window"
}
