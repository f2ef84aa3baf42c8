#!/usr/bin/env bash
# The launcher on a machine shared with another user: it points the program only at the user's own
# search service or at one configured explicitly. Each case lays out an installed tree (the launcher,
# searchd, and a stand-in for the program that records the addresses it is given) and runs it in a
# network namespace of its own, so that the service's fixed port clashes with nothing on this
# machine. The other user is "nobody" running searchd.
#
# usage: launcher_test.sh PACKAGING-FOLDER SEARCHD CATALOGUE
# Exits 77 (skipped) when it cannot make a network namespace or run a process as nobody (not root).
set -euo pipefail
packaging=$1 searchd=$2 catalogue=$3

if [ -z "${LAUNCHER_TEST_NAMESPACE:-}" ]; then
  if [ "$(id -u)" -ne 0 ] || ! unshare --net true 2>/dev/null; then
    echo "needs root and network namespaces: skipped"
    exit 77
  fi
  LAUNCHER_TEST_NAMESPACE=1 exec unshare --net -- "$0" "$@"
fi
ip link set lo up
. "$packaging/listener-owner.sh"

default_port=18086
user_port=$((20000 + $(id -u) % 10000))
work=$(mktemp -d)
chmod 755 "$work"
prefix=$work/prefix
mkdir -p "$prefix/bin" "$prefix/lib/searcher" "$prefix/share/searcher" "$work/stubs" "$work/other"
chown nobody "$work/other"
cp "$packaging/searcher-launcher" "$prefix/bin/searcher"
cp "$packaging/listener-owner.sh" "$prefix/lib/searcher/"
cp "$catalogue" "$prefix/share/searcher/"
# The installed copy is the one every service reads: the other user may not enter the folder the
# given catalogue lies in (a checkout under a private temporary folder).
catalogue=$prefix/share/searcher/$(basename "$catalogue")
# Copies of searchd, so that the test stops exactly the processes it started: those running a
# program under $work. The launcher starts bin/searchd; the test's own services run $work/searchd.
cp "$searchd" "$prefix/bin/searchd"
cp "$searchd" "$work/searchd"
cat >"$prefix/lib/searcher/searcher" <<STANDIN
#!/bin/sh
echo "\$SEARCHER_SERVICE_HOST \$SEARCHER_SUGGEST_HOST" >"$work/addresses"
STANDIN
# systemctl: without a user manager it fails, as where none runs; with one ($work/manager exists) it
# records the request and listens as searchd@PORT.socket would before returning.
cat >"$work/stubs/systemctl" <<STUB
#!/bin/bash
[ -e "$work/manager" ] || exit 1
echo "\$*" >>"$work/manager"
. "$packaging/listener-owner.sh"
port=\${3#searchd@}
port=\${port%.socket}
"$work/searchd" --port "\$port" --db "$work/manager.db" --data "$catalogue" >/dev/null 2>&1 &
while [ "\$(port_owner "\$port")" = free ]; do sleep 0.1; done
STUB
chmod +x "$prefix/lib/searcher/searcher" "$work/stubs/systemctl"

# Processes that run a program under $work (with the launcher's copy first when asked).
services() { # [program]
  local p
  for p in /proc/[0-9]*; do
    case $(readlink "$p/exe" 2>/dev/null) in "${1:-$work/}"*) echo "${p#/proc/}" ;; esac
  done
}
stop_services() {
  local pids
  pids=$(services)
  [ -z "$pids" ] && return
  kill $pids 2>/dev/null || true
  for _ in $(seq 100); do
    [ -z "$(services)" ] && return
    sleep 0.1
  done
  echo "searchd did not stop" >&2
  return 1
}
cleanup() {
  stop_services
  rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" TERM INT

fail() {
  echo "FAILED: $*"
  exit 1
}

# Waits up to 30 s for a listener of the given owner ("mine" or "other") on the port.
wait_for_owner() { # port owner
  for _ in $(seq 300); do
    [ "$(port_owner "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  fail "no listener of $2 on port $1"
}
other_user_listens() { # port
  setpriv --reuid=nobody --regid=nogroup --clear-groups "$work/searchd" --port "$1" \
    --db "$work/other/$1.db" --data "$catalogue" >/dev/null 2>&1 &
  wait_for_owner "$1" other
}
i_listen() { # port
  "$work/searchd" --port "$1" --db "$work/mine.db" --data "$catalogue" >/dev/null 2>&1 &
  wait_for_owner "$1" mine
}

# Runs the launcher as a desktop entry would: no address configured, a home of its own, and the
# systemctl stub. The stand-in program's addresses go to $addresses ("" when it did not run).
launch() {
  rm -f "$work/addresses"
  env -u SEARCHER_SERVICE_HOST -u SEARCHER_SUGGEST_HOST HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" \
    PATH="$work/stubs:$PATH" timeout 60 "$prefix/bin/searcher" >"$work/launcher.log" 2>&1 &&
    status=0 || status=$?
  addresses=$(cat "$work/addresses" 2>/dev/null || true)
}
expect_addresses() { # port
  [ "$status" = 0 ] || fail "the launcher ended with status $status: $(cat "$work/launcher.log")"
  [ "$addresses" = "127.0.0.1:$1 127.0.0.1:$1" ] || fail "the program was given \"$addresses\", not port $1"
}
launched_services() { services "$prefix/bin/searchd" | wc -l; }

echo "== the user units load in a user manager, naming the installed searchd and catalogue"
mkdir -p "$work/units" "$work/runtime"
chmod 700 "$work/runtime"
cp "$packaging/searchd@.socket" "$work/units/"
sed "s|@PREFIX@|$prefix|g" "$packaging/searchd@.service.in" >"$work/units/searchd@.service"
SYSTEMD_UNIT_PATH="$work/units:" XDG_RUNTIME_DIR="$work/runtime" \
  systemd-analyze verify --user "searchd@$user_port.socket" "searchd@$user_port.service" ||
  fail "systemd-analyze verify found faults in the units"

echo "== another user listens on the service's port: the user's own searchd on the user's port"
other_user_listens "$default_port"
launch
expect_addresses "$user_port"
[ "$(port_owner "$user_port")" = mine ] || fail "port $user_port is $(port_owner "$user_port")"
[ "$(launched_services)" = 1 ] || fail "the launcher started $(launched_services) searchd"
[ "$(stat -c %a "$work/home/.cache/searchd")" = 700 ] || fail "the log folder is not the user's alone"

echo "== the user's searchd already runs there: reused, none started"
launch
expect_addresses "$user_port"
[ "$(launched_services)" = 1 ] || fail "the launcher started another searchd"
stop_services

echo "== the user's own service on the service's port: reused, none started"
i_listen "$default_port"
launch
expect_addresses "$default_port"
[ "$(launched_services)" = 0 ] || fail "the launcher started a searchd"
stop_services

echo "== a systemd user manager runs: the socket unit on the user's port"
touch "$work/manager"
other_user_listens "$default_port"
launch
expect_addresses "$user_port"
[ "$(cat "$work/manager")" = "--user start searchd@$user_port.socket" ] || fail "systemctl was asked: $(cat "$work/manager")"
[ "$(launched_services)" = 0 ] || fail "the launcher started a searchd besides the socket unit"
rm "$work/manager"
stop_services

echo "== other users hold both ports: the program is not started"
other_user_listens "$default_port"
other_user_listens "$user_port"
launch
[ "$status" != 0 ] && [ -z "$addresses" ] || fail "the launcher ran the program with \"$addresses\""
grep -q "SEARCHER_SERVICE_HOST" "$work/launcher.log" || fail "the launcher did not say what to do: $(cat "$work/launcher.log")"

echo "== addresses configured explicitly: used as they are, none started"
SEARCHER_SERVICE_HOST=127.0.0.1:$default_port SEARCHER_SUGGEST_HOST=127.0.0.1:$user_port \
  HOME="$work/home" PATH="$work/stubs:$PATH" timeout 60 "$prefix/bin/searcher"
[ "$(cat "$work/addresses")" = "127.0.0.1:$default_port 127.0.0.1:$user_port" ] ||
  fail "the program was given \"$(cat "$work/addresses")\""
[ "$(launched_services)" = 0 ] || fail "the launcher started a searchd"
echo "all cases passed"
