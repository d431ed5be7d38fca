#!/usr/bin/env bash
# Runs a command on a display server of its own (Xvfb), as a customer's desktop runs the
# application: there a web page's list opens its choices in a window of their own, and the
# keyboard goes to the window that has the focus. Usage: on-display.sh COMMAND [ARGUMENTS...]
set -euo pipefail
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "on-display: Xvfb is not installed (scripts/setup installs it)" >&2
  exit 1
fi
ready=$(mktemp)
trap 'rm -f "$ready"' EXIT
# Xvfb picks a free display number and writes it to the given descriptor once it listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$ready"' EXIT
# A busy machine may take a while to start it.
for _ in $(seq 600); do
  [[ -s $ready ]] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "on-display: Xvfb did not start" >&2
    exit 1
  fi
  sleep 0.1
done
[[ -s $ready ]] || { echo "on-display: Xvfb gave no display in 60 s" >&2; exit 1; }
export DISPLAY=":$(head -1 "$ready")" QT_QPA_PLATFORM=xcb
"$@"
