#!/usr/bin/env bash
# Runs a command on a machine that reads as offline: in a network of its own whose one link is
# the loopback, up, with no default route. The tests' own servers on 127.0.0.1 still answer.
# Needs root (or the right to make a network namespace); exits with 77 (skipped) without it.
# Usage: offline.sh COMMAND [ARGUMENTS...]
set -euo pipefail
if ! unshare --net true 2>/dev/null; then
  echo "offline: this machine gives no network namespace here (unshare --net): skipped" >&2
  exit 77
fi
exec unshare --net bash -c 'set -euo pipefail; ip link set lo up; exec "$@"' offline "$@"
