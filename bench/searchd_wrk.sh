#!/usr/bin/env bash
# Measures searchd's searchvod with wrk at 1 and 8 connections, on the shipped catalogue and on a
# generated catalogue of 100 000 titles. Uses the release build (cmake --preset release, then
# cmake --build --preset release --target searchd searchd_make_catalogue).
#
#   bench/searchd_wrk.sh [seconds per run, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
bin=build/release/searchd
work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

"$bin/searchd_make_catalogue" 100000 20121108 > "$work/large.txt"
port=18190
for catalogue in shipped large; do
  data=searchd/catalogue.txt
  [ "$catalogue" = large ] && data="$work/large.txt"
  "$bin/searchd" --port "$port" --db "$work/$catalogue.db" --data "$data" 2> "$work/$catalogue.log" &
  server=$!
  until grep -q serving "$work/$catalogue.log"; do
    kill -0 "$server" || { cat "$work/$catalogue.log"; exit 1; }
    sleep 0.2
  done
  for connections in 1 8; do
    printf '%-8s %d connection(s): ' "$catalogue" "$connections"
    wrk -t "$(( connections < 2 ? 1 : 2 ))" -c "$connections" -d "${seconds}s" \
      -s bench/searchd_searchvod.lua "http://127.0.0.1:$port" | tail -1
  done
  kill "$server"
  wait "$server" 2>/dev/null || true
  server=
  port=$((port + 1))
done
