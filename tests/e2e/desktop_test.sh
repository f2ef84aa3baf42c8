#!/usr/bin/env bash
# The program on a desktop: searcher and searchd under Xvfb with openbox, driven with xdotool.
# Search, list a film's episodes, copy an episode's link and read the clipboard, save a seed file
# through the GTK dialog and check its bytes, maximise and restore by double-clicking the caption.
# The screenshot after the listing is kept in the artifacts folder.
#
# With a scale (GDK_SCALE) the screen is that many times larger and the program draws at that
# scale: the window has that many device pixels per pixel, its texts are drawn at device resolution
# and its fills cover whole pixels.
#
# usage: desktop_test.sh SEARCHER SEARCHD ARTIFACTS-FOLDER [SCALE]
# Exits 77 (skipped) only when the X server program is not installed.
set -euo pipefail
searcher=$1 searchd=$2 artifacts=$3
export SCALE=${4:-1} GDK_SCALE=${4:-1}
. "$(dirname "$0")/../../scripts/lib/desktop.sh"

# How many device pixels of a rectangle of the window in the screenshot (in the program's pixels)
# differ from the rectangle made of one device pixel of each of its pixels, enlarged: none for a
# flat fill, and none for anything drawn at scale 1 and enlarged.
undoubled() { # file x y width height
  local s=$SCALE crop="$work/crop.png"
  convert "$1" -crop "$((s * $4))x$((s * $5))+$((s * $2))+$((s * $3))" +repage "$crop"
  convert "$crop" -sample "$((100 / s))%" -sample "$((100 * s))%" "$work/enlarged.png"
  compare -metric AE "$crop" "$work/enlarged.png" null: 2>&1 || true
}

# The texts are drawn at device resolution and the empty part of the episode list is one flat fill.
check_density() { # screenshot of the window
  local shot=$1 count
  for text in "title 26 6 150 17" "film-row 4 124 60 14" "search-button 570 40 100 25"; do
    set -- $text
    count=$(undoubled "$shot" "$2" "$3" "$4" "$5")
    [ "$count" -gt 100 ] || fail "the $1 is the scale-1 picture enlarged ($count device pixels differ)"
    echo "$1: $count device pixels drawn at device resolution"
  done
  count=$(undoubled "$shot" 400 300 200 100)
  [ "$count" -eq 0 ] || fail "the empty episode list is no flat fill ($count device pixels differ)"
}

begin_desktop_test "$searchd" "$artifacts/failure.png" "$((1280 * SCALE))x$((800 * SCALE))"
keyword="寒江"
bind_keys_for "$keyword" || fail "the keyboard map takes no keys for \"$keyword\""
export NO_AT_BRIDGE=1
start_program "$searcher"
[ "$WIDTH x $HEIGHT" = "$((685 * SCALE)) x $((525 * SCALE))" ] || fail "window is $WIDTH x $HEIGHT"
icons=$(xprop -len 1000000 -id "$WIN" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[ "$icons" = "Icon (16 x 16) Icon (24 x 24) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128) Icon (256 x 256) " ] ||
  fail "the window's icon list holds $icons"
placed="$OX $OY $WIDTH $HEIGHT"

search_films "$keyword" || fail "no films listed"
# The listing copies the first episode's link to the clipboard.
list_first_film || fail "no episode with a link listed"
screenshot "$artifacts/listing.png"
echo "screenshot after the listing: $artifacts/listing.png"
window_shot="$artifacts/window.png"
window_screenshot "$window_shot"
[ "$SCALE" -eq 1 ] || check_density "$window_shot"
link=$EPISODE_LINK
case "$link" in
  qvod://*"|寒江兄弟 CD1.avi|") echo "clipboard: $link" ;;
  *) fail "clipboard holds \"$link\"" ;;
esac

# The name is typed without its extension: the dialog adds the default one.
save_first_episode "$work/seed" || fail "the seed file could not be saved through the dialog"
seed="$work/seed.qsed"
[ -f "$seed" ] || fail "no seed file at $seed"
gbk_link=$(printf '%s' "$link" | iconv -f UTF-8 -t GBK)
head -c 40 "$seed" | grep -q '^<?xml version="1.0" encoding="utf-8"?>' || fail "seed file header"
grep -qF "$gbk_link" "$seed" || fail "seed file does not hold the link in GBK"
echo "seed file: $(stat -c %s "$seed") bytes with the link in GBK"

# A double-click on the caption maximises to the work area, a second one restores the window to its
# place. Both wait up to 5 s for the window manager.
click_twice() { xdotool mousemove $((OX + 300)) $((OY + 10)) click --repeat 2 --delay 80 1; }
placed_at() { # "X Y WIDTH HEIGHT"
  for _ in $(seq 50); do read_geometry; [ "$OX $OY $WIDTH $HEIGHT" = "$1" ] && return 0; sleep 0.1; done
  return 1
}
area=$(work_area)
click_twice
placed_at "$area" || fail "the double-click did not fill the work area $area ($OX $OY $WIDTH $HEIGHT)"
echo "maximised to the work area: $WIDTH x $HEIGHT at $OX,$OY"
sleep 0.6  # past the double-click time: the next two clicks are a new double-click
click_twice
placed_at "$placed" || fail "the second double-click did not restore $placed ($OX $OY $WIDTH $HEIGHT)"
echo "restored: $WIDTH x $HEIGHT at $OX,$OY"
echo "1 passed, 0 failed"
