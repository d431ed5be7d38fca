#!/usr/bin/env bash
# Runs a command as it runs on a desktop where a screen reader is on: a D-Bus session of its own,
# the accessibility bus and its registry, and the bus's status saying that a screen reader runs
# (as the screen reader itself says it). Nothing else tells the application: it finds all of it
# through the session bus, as any application does. Run it on a display (on-display.sh).
# Exits with 77 (skipped) when the machine has no accessibility bus to give.
# Usage: with-a-screen-reader.sh COMMAND [ARGUMENTS...]
set -euo pipefail
skip() {
  echo "with-a-screen-reader: $1: skipped (scripts/setup installs what it needs)" >&2
  exit 77
}
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x $candidate ]] && launcher=$candidate && break
done
[[ -n $launcher ]] || skip "no at-spi-bus-launcher"
command -v dbus-daemon >/dev/null 2>&1 || skip "no dbus-daemon"
command -v dbus-send >/dev/null 2>&1 || skip "no dbus-send"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "no pyatspi for /usr/bin/python3"

work=$(mktemp -d)
started=()
finish() {
  local pid
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    pid=${started[i]}
    # The bus launcher's own children (the accessibility bus, its registry) go with it.
    pkill -P "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# The buses' sockets live in a runtime folder of the run's own. The accessibility bus's default,
# bus_<display> under ~/.cache/at-spi (under $XDG_RUNTIME_DIR/at-spi when that is set), is one
# file for every bus of that display number on the machine, in any network namespace: a second
# bus takes it over, and the first to end removes it, leaving the other unreachable.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# dbus-daemon writes its address, then its process id, once it listens.
dbus-daemon --session --address="unix:dir=$XDG_RUNTIME_DIR" --nofork --nopidfile --print-address=3 3>"$work/address" &
started+=($!)
for _ in $(seq 1200); do [[ -s $work/address ]] && break; sleep 0.05; done
[[ -s $work/address ]] || skip "the D-Bus session did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/address")
unset AT_SPI_BUS_ADDRESS

"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
started+=($!)
bus_ready=false
for _ in $(seq 1200); do
  if dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    bus_ready=true
    break
  fi
  sleep 0.05
done
$bus_ready || skip "the accessibility bus did not start"
for property in IsEnabled ScreenReaderEnabled; do
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status "string:$property" variant:boolean:true >/dev/null
done
status=0
"$@" || status=$?
exit $status
