#!/usr/bin/env bash
# Installs the SDK of a build tree into a temporary prefix, builds a small host application
# against the installed package with find_package(zelvoSDK), and runs it.
#   check-install.sh <build dir> <source dir> <sanitize ON|OFF>
# Each host must end by itself: one that does not end within its bound has hung.
set -euo pipefail
build=$1 source=$2 sanitize=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
flags=""
if [[ "$sanitize" == "ON" ]]; then flags="-fsanitize=address,undefined"; fi
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$source/tests/install/host" -B "$work/host" -G Ninja "${launcher[@]}" \
  -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$work/host" >/dev/null
# Only the package's own files: nothing of the SDK's internals leaks into the host's link.
if nm -D --defined-only "$work/prefix/lib/libzelvoSDK.so" | grep -q ' T .*mobileSDK_UI.*RootViewModel'; then
  echo "the library exports internal symbols" >&2
  exit 1
fi
failed=0
for host in "" delete hidden; do
  echo "== payment_host ${host:-(flows)}"
  status=0
  timeout -k 5 30 "$work/host/payment_host" $host || status=$?
  if [[ $status -ne 0 ]]; then
    if [[ $status -eq 124 ]]; then why="did not end within 30 s"; else why="ended with status $status"; fi
    echo "payment_host ${host:-(flows)} $why" >&2
    failed=1
  fi
done
exit $failed
