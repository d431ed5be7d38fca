# Bash functions for a test whose host reaches the scripted provider by its production host names,
# as any host does: it resolves them and trusts the system's authorities. Source this file, and
# call them inside a network and mount namespace of the test's own (unshare --mount --net), where
# the changes below reach no other process.
#
#   start_provider WORK PROVIDER [OPTIONS]  starts PROVIDER (scripted_provider_server, with its
#       OPTIONS) on 127.0.0.1:443, its lines in WORK/provider.log; gives its names 127.0.0.1 in
#       /etc/hosts; makes its test authority the only one in libcurl's CA bundle, and the one a
#       certificate store in WORK/home trusts (the web engine's, with HOME=WORK/home).
#   stop_provider  closes the provider's input, which ends it; fails when it failed.
# A host started meanwhile should not hold the provider's input: run it with {provider_input}>&-.

start_provider() {
  local work=$1 provider=$2
  shift 2
  ip link set lo up
  mkfifo "$work/provider.in"
  "$provider" "$@" "$work/authority.pem" <"$work/provider.in" >"$work/provider.log" 2>&1 &
  provider_pid=$!
  # The provider serves until this end of its input closes, also when the shell ends early.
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
}

stop_provider() {
  exec {provider_input}>&-
  wait "$provider_pid" || { echo "the scripted provider ended with status $?"; return 1; }
}
