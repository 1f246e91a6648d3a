#!/bin/sh
# Two copies behind the balancer on one database: a store through the balancer reads back through
# each copy, and with one copy killed every store acknowledged through the balancer is there.
#   server/cluster/cluster_test.sh BUILD_DIR      (exit 77: skipped, a tool is missing)
set -eu
here=$(cd "$(dirname "$0")" && pwd); build=$1
dir=$(mktemp -d); trap '"$here/cluster.sh" stop "$dir"; rm -rf "$dir"' EXIT
[ "$(id -u)" = 0 ] && chmod 755 "$dir"
"$here/cluster.sh" start "$dir" "$build" || exit $?
. "$dir/env"
client="python3 $here/cloud_client.py"
set -- $($client new "$BALANCER" "$CA"); account=$1; secret=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$($client set "$BALANCER" "$account" "$secret" first "$CA")" = '{"ret": 0, "msg": ""}' ] || fail "store through the balancer"
[ "$($client get "$COPY_A" "$account" "$secret")" = first ] || fail "read through copy A"
[ "$($client get "$COPY_B" "$account" "$secret")" = first ] || fail "read through copy B"
kill -9 "$(cat "$dir/copy_a.pid")"
last=""
for i in 1 2 3 4 5 6 7 8 9 10; do
  answer=$($client set "$BALANCER" "$account" "$secret" "save $i" "$CA" || echo failed)
  [ "$answer" = '{"ret": 0, "msg": ""}' ] && last="save $i"
done
[ "$last" = "save 10" ] || fail "stores with one copy down (last acknowledged: '$last')"
[ "$($client get "$COPY_B" "$account" "$secret")" = "$last" ] || fail "the last acknowledged save is not there"
[ "$($client get "$BALANCER" "$account" "$secret" "$CA")" = "$last" ] || fail "read through the balancer"
echo "cluster test passed: two copies, one killed, every acknowledged save there"
