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

# Inside the namespace: the provider on 127.0.0.1:443, its names in /etc/hosts, its authority
# as the only one in the bundle, then the sale.
three_d_secure_sale() {
  ip link set lo up
  mkfifo "$work/provider.in"
  "$provider" "$work/authority.pem" <"$work/provider.in" >"$work/provider.log" 2>&1 &
  local provider_pid=$!
  # The provider serves until this end of its input closes, also when this shell ends early.
  exec {provider_input}>"$work/provider.in"
  local waited=0
  until grep -q '^ready' "$work/provider.log"; do
    if ! kill -0 "$provider_pid" 2>/dev/null || ((waited++ > 600)); then
      echo "the scripted provider did not start:"
      cat "$work/provider.log"
      return 1
    fi
    sleep 0.1
  done

  printf '127.0.0.1 localhost\n127.0.0.1 api.example.test acs.example.test\n' >"$work/hosts"
  mount --bind "$work/hosts" /etc/hosts
  local bundle
  bundle=$(curl-config --ca)
  [[ -f $bundle ]] || { echo "libcurl's CA bundle ($bundle) is not a file"; return 1; }
  mount --bind "$work/authority.pem" "$bundle"
  mkdir -p "$work/home/.pki/nssdb"
  certutil -N -d "sql:$work/home/.pki/nssdb" --empty-password
  certutil -A -n "test authority" -t C,, -i "$work/authority.pem" -d "sql:$work/home/.pki/nssdb"

  local status=0
  HOME=$work/home run_demo three-d-secure --api-host api.example.test {provider_input}>&- || status=$?
  exec {provider_input}>&-
  wait "$provider_pid" || { echo "the scripted provider ended with status $?"; status=1; }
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
export asan lsan demo provider work
unshare --mount --net bash -c 'set -euo pipefail; three_d_secure_sale'
