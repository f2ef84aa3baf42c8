#!/usr/bin/env bash
# Loads searchd with wrk on the shipped catalogue and on a generated catalogue (100 000 titles unless
# told otherwise):
# each request mix at each number of connections. The mixes: searchvod (a cycle of 16 keywords, all
# cache hits after the first round), zipf and uniform (searchvod with 5 000 keywords drawn from the
# catalogue's titles as people type them, the most popular drawn by Zipf's law or all alike; see
# bench/searchd_keywords.lua), suggest, and page (the start page, a baseline that does no
# searching). Uses the release build (cmake --preset release, then cmake --build --preset release
# --target searchd searchd_make_catalogue searchd_keywords).
#
#   bench/searchd_wrk.sh [seconds per run, default 10] [connections, default "1 8 64"]
#                        [mixes, default "searchvod zipf uniform suggest page"]
#                        [searchd options, e.g. "--cache-bytes 0" for the figures without the cache]
#                        [titles of the generated catalogue, default 100000]
#
# The data files and databases go to a temporary folder under $TMPDIR (a million titles take 2.3 GB,
# so point TMPDIR at a disk with room).
#
# Each line gives the figures of one run, the service's resident memory after it, and how long the
# service's threads waited for a processor (run-queue time per request, from schedstat). How busy
# the machine was: the load average before the run and the share of the run's last ten seconds in
# which some task waited for a processor (cpu pressure).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
connection_counts=${2:-1 8 64}
mixes=${3:-searchvod zipf uniform suggest page}
read -r -a options <<< "${4:-}"
titles=${5:-100000}
bin=build/release/searchd
keywords=build/release/bench/searchd_keywords
work=$(mktemp -d)
server=
cleanup() {
  set +e  # a process that has gone already must not keep the rest running
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

rss_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
# Nanoseconds the process's threads have spent waiting on a run queue.
run_queue_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ total += $2 } END { printf "%.0f", total }'; }

"$bin/searchd_make_catalogue" "$titles" 20121108 > "$work/large.txt"
port=18190
for catalogue in shipped large; do
  data=searchd/catalogue.txt
  [ "$catalogue" = large ] && data="$work/large.txt"
  "$keywords" "$data" 5000 20121108 > "$work/$catalogue.keywords"
  "$bin/searchd" "${options[@]}" --port "$port" --db "$work/$catalogue.db" --data "$data" 2> "$work/$catalogue.log" &
  server=$!
  until grep -q serving "$work/$catalogue.log"; do
    kill -0 "$server" || { cat "$work/$catalogue.log"; exit 1; }
    sleep 0.2
  done
  echo "$catalogue: resident memory at the start $(rss_kib "$server") KiB"
  for mix in $mixes; do
    for connections in $connection_counts; do
      load=$(cut -d' ' -f1 /proc/loadavg)
      waited_before=$(run_queue_ns "$server")
      script=(-s "bench/searchd_$mix.lua" "http://127.0.0.1:$port")
      case $mix in
        zipf | uniform) script=(-s bench/searchd_keywords.lua "http://127.0.0.1:$port" -- "$work/$catalogue.keywords" "$mix") ;;
      esac
      figures=$(wrk -t "$(( connections < 2 ? 1 : 2 ))" -c "$connections" -d "${seconds}s" "${script[@]}" | tail -1)
      requests=$(awk '{ print $2 }' <<< "$figures")
      waited=$(( $(run_queue_ns "$server") - waited_before ))
      pressure=$(awk -F'[ =]' '/^some/ { print $3 }' /proc/pressure/cpu)
      printf '%-8s %-9s %2d conn  load %-5s pressure %-5s %s  rss %s KiB  run-queue %d us/request\n' \
        "$catalogue" "$mix" "$connections" "$load" "$pressure%" "$figures" "$(rss_kib "$server")" \
        "$(( waited / 1000 / (requests * seconds + 1) ))"
    done
  done
  kill "$server"
  wait "$server" 2>/dev/null || true
  server=
  port=$((port + 1))
done
