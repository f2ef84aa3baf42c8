# Who listens on a TCP port of this machine, read from the kernel's socket tables (the uid column of
# /proc/net/tcp and tcp6 is the owner of each socket). Sourced by the launcher and scripts/run.

# Prints "free" when nothing listens on the port, "mine" when only the user's own sockets do, and
# "other" when a socket of another user does, on any local address (a listener on 0.0.0.0 or :: takes
# connections to 127.0.0.1 too).
port_owner() { # port
  local uids
  uids=$(awk -v port="$(printf ':%04X' "$1")" \
    '$4 == "0A" && substr($2, length($2) - 4) == port { print $8 }' /proc/net/tcp /proc/net/tcp6 2>/dev/null)
  if [ -z "$uids" ]; then
    echo free
  elif grep -qvx "$(id -u)" <<<"$uids"; then
    echo other
  else
    echo mine
  fi
}
