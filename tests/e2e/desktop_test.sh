#!/usr/bin/env bash
# The program on a desktop: searcher and searchd under Xvfb with openbox, driven with xdotool.
# Search, list a film's episodes, copy an episode's link and read the clipboard, save a seed file
# through the GTK dialog and check its bytes, maximise and restore by double-clicking the caption.
# The screenshot after the listing is kept in the artifacts folder.
#
# usage: desktop_test.sh SEARCHER SEARCHD ARTIFACTS-FOLDER
# Exits 77 (skipped) only when the X server program is not installed.
set -euo pipefail
searcher=$1 searchd=$2 artifacts=$3
. "$(dirname "$0")/../../scripts/lib/desktop.sh"

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed: skipped"
  exit 77
fi

work=$(mktemp -d)
mkdir -p "$artifacts"
cleanup() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null
  [ -n "${service_pid:-}" ] && kill "$service_pid" 2>/dev/null
  stop_virtual_display
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" TERM INT

fail() {
  echo "FAILED: $*"
  screenshot "$artifacts/failure.png" 2>/dev/null && echo "screen at the failure: $artifacts/failure.png"
  exit 1
}

start_virtual_display
keyword="寒江"
bind_keys_for "$keyword" || fail "the keyboard map takes no keys for \"$keyword\""
port=$(free_port)
"$searchd" --port "$port" --db "$work/catalogue.db" >"$work/searchd.log" 2>&1 &
service_pid=$!
wait_for_service "127.0.0.1:$port" || fail "searchd did not start"

export SEARCHER_SERVICE_HOST="127.0.0.1:$port" SEARCHER_SUGGEST_HOST="127.0.0.1:$port"
export HOME="$work" XDG_DATA_HOME="$work/data" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
"$searcher" >"$work/searcher.log" 2>&1 &
program_pid=$!
wait_for_window || fail "no window"
[ "$WIDTH x $HEIGHT" = "685 x 525" ] || fail "window is $WIDTH x $HEIGHT"
placed="$OX $OY $WIDTH $HEIGHT"

search_films "$keyword" || fail "no films listed"
# The listing copies the first episode's link to the clipboard.
list_first_film || fail "no episode with a link listed"
screenshot "$artifacts/listing.png"
echo "screenshot after the listing: $artifacts/listing.png"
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
