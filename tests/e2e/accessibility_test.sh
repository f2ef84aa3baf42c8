#!/usr/bin/env bash
# The program as a screen reader sees it: searcher and searchd under Xvfb with openbox, on a session
# bus of its own with AT-SPI's bus and registry, read and driven through AT-SPI by
# accessible_tree.py (pyatspi, with the system's Python). The tree of the drawn controls after the
# search is kept in the artifacts folder.
#
# usage: accessibility_test.sh SEARCHER SEARCHD ARTIFACTS-FOLDER
# Exits 77 (skipped) only when the X server program is not installed.
set -euo pipefail
searcher=$1 searchd=$2 artifacts=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/lib/desktop.sh"

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed: skipped"
  exit 77
fi
# Everything below runs on a session bus that ends with the test, and with it AT-SPI's bus.
if [ -z "${ACCESSIBILITY_TEST_BUS:-}" ]; then
  exec dbus-run-session -- env ACCESSIBILITY_TEST_BUS=1 "$0" "$@"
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
  screenshot "$artifacts/accessibility-failure.png" 2>/dev/null && echo "screen: $artifacts/accessibility-failure.png"
  exit 1
}

start_virtual_display
port=$(free_port)
"$searchd" --port "$port" --db "$work/catalogue.db" >"$work/searchd.log" 2>&1 &
service_pid=$!
wait_for_service "127.0.0.1:$port" || fail "searchd did not start"

# Not NO_AT_BRIDGE: the program's accessible objects are what this test reads.
export SEARCHER_SERVICE_HOST="127.0.0.1:$port" SEARCHER_SUGGEST_HOST="127.0.0.1:$port"
export HOME="$work" XDG_DATA_HOME="$work/data" GSETTINGS_BACKEND=memory
"$searcher" >"$work/searcher.log" 2>&1 &
program_pid=$!
wait_for_window || fail "no window"

timeout 120 /usr/bin/python3 "$here/accessible_tree.py" 寒江 "$artifacts/accessible-tree.txt" ||
  fail "the accessible tree (program log: $(tail -5 "$work/searcher.log"))"
screenshot "$artifacts/accessibility.png"
