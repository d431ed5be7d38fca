#!/usr/bin/env bash
# Runs the demo under the sanitizer build with exactly the ASAN_OPTIONS and LSAN_OPTIONS lines of
# the README's sanitizer example, from the source folder as the README's paths are written: first
# the mock sale, then a card sale with its 3-D Secure page against the scripted provider. Each run
# must end with status 0 (its result, and no leak reported).
#
# The 3-D Secure sale goes through the demo's own provider mode, which resolves the provider's
# host names and trusts the system's authorities like any host. So it runs in a network and mount
# namespace of its own, where the provider's names lead to 127.0.0.1 and the system bundle that
# libcurl reads (and the web engine's certificate store in HOME) holds the test authority alone.
# Where the machine gives no such namespace, the mock sale still decides, and the 3-D Secure
# sale is reported as skipped (status 77).
# Usage: readme-asan-settings.sh <source dir> <demo_app> <scripted_provider_server>
set -euo pipefail
source_dir=$1
demo=$2
provider=$3
readme=$source_dir/README.md
asan=$(grep -m1 -oE '^ASAN_OPTIONS=[^ ]+' "$readme") || { echo "no ASAN_OPTIONS line in $readme"; exit 1; }
lsan=$(grep -m1 -oE '^LSAN_OPTIONS=[^ ]+' "$readme") || { echo "no LSAN_OPTIONS line in $readme"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$source_dir"
echo "$asan"
echo "$lsan"

# run_demo NAME [demo arguments...]: one run with the README's lines; its output goes to
# $work/NAME.log and its pictures to $work/NAME. Fails unless the run ends with status 0 and
# LeakSanitizer reports nothing.
run_demo() {
  local name=$1 status=0 reports started=$SECONDS
  shift
  env "$asan" "$lsan" QT_QPA_PLATFORM=offscreen "$demo" "$@" --pictures "$work/$name" >"$work/$name.log" 2>&1 || status=$?
  reports=$(grep -cE '^(Direct|Indirect) leak' "$work/$name.log" || true)
  echo "$name: exit status $status, $reports leak reports, $((SECONDS - started)) s"
  if ((status != 0 || reports != 0)); then
    grep -E '^(Direct|Indirect) leak|SUMMARY|result:|stalled|cannot go on' -A3 "$work/$name.log" | head -60
    return 1
  fi
}

# Inside the namespace: the provider, then the sale.
three_d_secure_sale() {
  source "$source_dir/tests/support/provider-namespace.sh"
  start_provider "$work" "$provider" || return 1

  local status=0
  HOME=$work/home run_demo three-d-secure --api-host api.example.test {provider_input}>&- || status=$?
  stop_provider || status=1
  # The sale must really have passed through the issuer's page and the clarification after it.
  local missing=()
  grep -q '^screen: threeDSecurePage$' "$work/three-d-secure.log" || missing+=("the demo never showed the 3-D Secure page")
  grep -q '^a challenge page: submitting it$' "$work/three-d-secure.log" || missing+=("the demo never submitted the issuer's page")
  grep -q '^request: POST acs.example.test /acs/v1/pareq$' "$work/provider.log" || missing+=("the issuer's page was never asked for")
  grep -q '^request: POST api.example.test /v2/clarification$' "$work/provider.log" || missing+=("no clarification reached the provider")
  if ((${#missing[@]} > 0)); then
    printf '%s\n' "${missing[@]}"
    grep -E '^(screen|alert|result|request):' "$work/three-d-secure.log" "$work/provider.log" || true
    status=1
  fi
  return "$status"
}

run_demo mock || exit 1

if ! unshare --mount --net true 2>"$work/unshare.err"; then
  echo "the 3-D Secure sale is skipped: this machine gives no network and mount namespace" \
    "(unshare --mount --net: $(cat "$work/unshare.err"))"
  exit 77
fi
export -f run_demo three_d_secure_sale
export asan lsan demo provider work source_dir
unshare --mount --net bash -c 'set -euo pipefail; three_d_secure_sale'
