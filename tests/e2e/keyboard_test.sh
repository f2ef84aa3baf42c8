#!/usr/bin/env bash
# The program on a desktop driven by keys alone: searcher and searchd under Xvfb with openbox, and
# xdotool pressing keys, never the mouse. Tab into the keyword box, type a keyword, Enter; Tab to the
# film list, Down, Enter lists the episodes; Tab, Down, Shift+F10 opens the episode menu at the row,
# whose copy item, chosen with the arrows and Enter, puts the link on the clipboard; the Menu key
# opens the menu too and Escape closes it; End and Ctrl+C copy the last episode's link. Then the rest
# of the Tab order (the two links, and around again to the keyword box, the search button and the
# source buttons), Shift+Tab back, and Ctrl+L and Alt+D into the keyword box.
#
# Every move of the focus must change the picture of the control that gets it (its focus mark); the
# window's picture at each stop is kept in the artifacts folder as focus-NN-STOP.png.
#
# usage: keyboard_test.sh SEARCHER SEARCHD ARTIFACTS-FOLDER
# Exits 77 (skipped) only when the X server program is not installed.
set -euo pipefail
searcher=$1 searchd=$2 artifacts=$3
. "$(dirname "$0")/../../scripts/lib/desktop.sh"

# How many pixels of a rectangle of the window differ between two pictures of it.
differing_in() { # before after "x y width height"
  local x y w h
  read -r x y w h <<<"$3"
  convert "$1" -crop "${w}x${h}+${x}+${y}" +repage "$work/before.png"
  convert "$2" -crop "${w}x${h}+${x}+${y}" +repage "$work/after.png"
  compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true
}

# Presses the keys, then waits up to 5 s for the control's rectangle of the window to change from the
# last picture kept (the control shows that it has the keyboard), and keeps the new picture under the
# stop's name.
stop=0
press_and_keep() { # name "x y width height" keys...
  local name=$1 place=$2 shot differing
  shift 2
  stop=$((stop + 1))
  shot="$artifacts/$(printf 'focus-%02d-%s.png' "$stop" "$name")"
  xdotool key --delay 60 "$@"
  for _ in $(seq 50); do
    sleep 0.1
    window_screenshot "$shot"
    differing=$(differing_in "$last" "$shot" "$place")
    [ "$differing" != 0 ] && break
  done
  [ "$differing" != 0 ] || fail "the $name looks the same after $*"
  echo "$name: $differing pixels changed, kept in $shot"
  last=$shot
}

# Waits up to 5 s for a rectangle of the window to hold no text.
text_gone() { # "x y width height"
  local x y w h
  read -r x y w h <<<"$1"
  for _ in $(seq 50); do
    awk -v v="$(darkest $((OX + x)) $((OY + y)) "$w" "$h")" 'BEGIN { exit !(v != "" && v >= 0.5) }' && return 0
    sleep 0.1
  done
  return 1
}

# Takes the window's picture as it is now as the last one, after a change that is not a focus move.
rebase() {
  last="$work/after-$stop.png"
  window_screenshot "$last"
}

# Where the controls are in the window (x y width height): the film and episode rows are the first ones.
keyword_box="18 33 503 35"
search_button="540 35 122 33"
source_buttons="20 74 190 20"
first_film="0 120 250 22"
first_episode="255 120 430 22"
microblog_link="522 496 90 22"
update_link="614 496 68 22"

rm -f "$artifacts"/focus-*.png
begin_desktop_test "$searchd" "$artifacts/keyboard-failure.png"
keyword="寒江"
bind_keys_for "$keyword" || fail "the keyboard map takes no keys for \"$keyword\""
export NO_AT_BRIDGE=1
start_program "$searcher"
# The window starts with the keyboard on itself (the keyword box shows its hint): the first Tab puts
# it in the keyword box.
sleep 0.5
rebase

press_and_keep keyword-box "$keyword_box" Tab
xdotool type --delay 40 "$keyword"
xdotool key Return
wait_for_text 4 124 30 14 || fail "no film was listed for $keyword"
rebase

press_and_keep search-button "$search_button" Tab
press_and_keep source-buttons "$source_buttons" Tab
press_and_keep film-list "$first_film" Tab
press_and_keep first-film "$first_film" Down
xdotool key Return
wait_for_text 262 124 40 14 || fail "Enter on the film listed no episodes"
rebase

press_and_keep episode-list "$first_episode" Tab
press_and_keep first-episode "$first_episode" Down
xdotool key shift+F10
wait_for_menu || fail "Shift+F10 opened no menu on the episode"
# The menu's third item copies the link; the program says so in a message box.
xdotool key --delay 60 Down Down Down Return
answer_window '^信息：$' Return || fail "no message after the copy"
link=$(timeout 5 xclip -o -selection clipboard) || fail "the clipboard holds nothing"
case "$link" in
  qvod://*"|寒江兄弟 CD1.avi|") echo "clipboard: $link" ;;
  *) fail "the clipboard holds \"$link\"" ;;
esac

# Waits up to 5 s for the program's window to have the keyboard again, after a message box.
keyboard_back() {
  for _ in $(seq 50); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$WIN" ] && return 0
    sleep 0.1
  done
  fail "the window did not get the keyboard back"
}

keyboard_back
# The episode list keeps no selection while the window is without the keyboard (as a click elsewhere
# takes it): Down selects the marked row again, then the Menu key opens the menu too, and Escape
# closes it.
xdotool key Down
xdotool key Menu
wait_for_menu || fail "the Menu key opened no menu on the episode"
xdotool key Escape
for _ in $(seq 50); do menu_shown || break; sleep 0.1; done
menu_shown && fail "Escape did not close the menu"
# End selects the last episode, and Ctrl+C copies its link as the menu's item does.
keyboard_back
xdotool key --delay 60 End ctrl+c
answer_window '^信息：$' Return || fail "no message after Ctrl+C"
link=$(timeout 5 xclip -o -selection clipboard) || fail "the clipboard holds nothing"
case "$link" in
  qvod://*"|寒江兄弟 预告片.mp4|") echo "clipboard after Ctrl+C on the last episode: $link" ;;
  *) fail "the clipboard holds \"$link\" after Ctrl+C on the last episode" ;;
esac

keyboard_back
sleep 0.3  # the message box's window is gone from the screen
rebase
press_and_keep microblog-link "$microblog_link" Tab
press_and_keep update-link "$update_link" Tab
press_and_keep keyword-box-again "$keyword_box" Tab
press_and_keep search-button-again "$search_button" Tab
press_and_keep source-buttons-again "$source_buttons" Tab
press_and_keep search-button-backwards "$search_button" shift+Tab

# Ctrl+L and Alt+D put the keyboard in the keyword box with its text selected, from the search button:
# the first character typed then replaces the whole keyword, so the place of its second character
# (right of the caret) is left empty.
second_character="70 38 70 24"
for keys in ctrl+l alt+d; do
  xdotool key "$keys"
  xdotool type --delay 40 "${keyword:0:1}"
  text_gone "$second_character" || fail "what was typed after $keys did not replace the keyword"
  echo "$keys: the keyword box took the keyboard with its text selected"
  xdotool type --delay 40 "${keyword:1}"
  wait_for_text $second_character || fail "the keyword could not be typed again after $keys"
  xdotool key Tab
done
echo "1 passed, 0 failed"
