#!/usr/bin/env bash
# Installs the SDK of a build tree into a temporary prefix, builds a small host application
# against the installed package with find_package(zelvoSDK), and runs it.
#   check-install.sh <build dir> <source dir> <sanitize ON|OFF> <scripted_provider_server> <compiler>
# The host is compiled by the build's own compiler: a sanitizer build's runtime is the compiler's.
# Each host must end by itself: one that does not end within its bound has hung. The hosts of a
# provider reach the scripted provider by its production names, in a network and mount namespace
# of their own (see tests/support/provider-namespace.sh); where the machine gives none, or the
# test does not run as root, they are skipped and said to be.
set -euo pipefail
build=$1 source=$2 sanitize=$3 provider=$4 compiler=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
flags=""
if [[ "$sanitize" == "ON" ]]; then flags="-fsanitize=address,undefined"; fi
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$source/tests/install/host" -B "$work/host" -G Ninja "${launcher[@]}" -DCMAKE_CXX_COMPILER="$compiler" \
  -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$work/host" >/dev/null
# Only the package's own files: nothing of the SDK's internals leaks into the host's link.
if nm -D --defined-only "$work/prefix/lib/libzelvoSDK.so" | grep -q ' T .*mobileSDK_UI.*RootViewModel'; then
  echo "the library exports internal symbols" >&2
  exit 1
fi
# run_host MODE [ARGUMENTS...]: one host; fails unless it ends by itself with status 0.
run_host() {
  local name=${1:-(flows)} status=0
  echo "== payment_host $name"
  # Longer than a host gives its own flows.
  timeout -k 5 150 "$work/host/payment_host" "$@" || status=$?
  if [[ $status -ne 0 ]]; then
    local why
    if [[ $status -eq 124 ]]; then why="did not end within 150 s"; else why="ended with status $status"; fi
    echo "payment_host $name $why" >&2
    return 1
  fi
}

# provider_hosts DIR HOST...: the hosts of a provider, inside the namespace, one after the other
# against one scripted provider started for them in DIR. Its answers follow the requests it has
# had, so a host that must meet the payment still in processing gets a provider of its own. The
# root host runs as the machine's root does by default: without the variable that switches the web
# engine's sandbox off.
provider_hosts() {
  local dir=$1 host failed=0
  shift
  mkdir -p "$dir"
  source "$source/tests/support/provider-namespace.sh"
  start_provider "$dir" "$provider" --restore || return 1
  for host in "$@"; do
    if [[ $host == page-as-root ]]; then
      (
        unset QTWEBENGINE_DISABLE_SANDBOX QTWEBENGINE_CHROMIUM_FLAGS
        HOME=$dir/home run_host "$host" api.example.test {provider_input}>&-
      ) || failed=1
    else
      HOME=$dir/home run_host "$host" api.example.test {provider_input}>&- || failed=1
    fi
  done
  stop_provider || failed=1
  return $failed
}

failed=0
for host in "" delete hidden quit-on-methods close-then-quit quit-in-closing exit-on-methods exit-3-on-methods; do
  run_host $host || failed=1
done
if [[ $(id -u) -ne 0 ]] || ! unshare --mount --net true 2>/dev/null; then
  echo "== the hosts of a provider are skipped: they need root and a network and mount namespace"
else
  export -f run_host provider_hosts
  export work source provider
  unshare --mount --net bash -c 'set -euo pipefail; provider_hosts "$work/provider" quit-processing page-as-root' || failed=1
  unshare --mount --net bash -c 'set -euo pipefail; provider_hosts "$work/provider-exit" exit-processing' || failed=1
fi
exit $failed
