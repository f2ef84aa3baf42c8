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

# Everything below runs on a session bus that ends with the test, and with it AT-SPI's bus.
if [ -z "${ACCESSIBILITY_TEST_BUS:-}" ]; then
  exec dbus-run-session -- env ACCESSIBILITY_TEST_BUS=1 "$0" "$@"
fi

begin_desktop_test "$searchd" "$artifacts/accessibility-failure.png"
# Not NO_AT_BRIDGE: the program's accessible objects are what this test reads.
start_program "$searcher"

timeout 120 /usr/bin/python3 "$here/accessible_tree.py" 寒江 "$artifacts/accessible-tree.txt" ||
  fail "the accessible tree (program log: $(tail -5 "$work/searcher.log"))"
screenshot "$artifacts/accessibility.png"
