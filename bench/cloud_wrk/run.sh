#!/bin/sh
# The cloud figures with Debian's wrk: account-signed reads and stores against the service on
# SQLite (and PostgreSQL with BUGSUMMER_CLOUD_PG set), beside a bare cpp-httplib server, at 1, 50,
# 200 and 1000 connections; the service and wrk on separate cores.
#   bench/cloud_wrk/run.sh BUILD_DIR [SECONDS]
set -eu
BUILD=${1:-build}; SECONDS_EACH=${2:-10}
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d); trap 'kill $(cat "$WORK"/pids) 2>/dev/null; rm -rf "$WORK"' EXIT
: > "$WORK/pids"
g++ -O2 -std=c++20 -o "$WORK/bare" "$HERE/bare_httplib.cpp" $(pkg-config --cflags --libs cpp-httplib) -lpthread
SERVER_CPUS=${SERVER_CPUS:-0-3}; WRK_CPUS=${WRK_CPUS:-4-7}
taskset -c "$SERVER_CPUS" "$WORK/bare" 18790 & echo $! >> "$WORK/pids"
# The service reads BUGSUMMER_CLOUD_PG itself.
if [ -n "${BUGSUMMER_CLOUD_PG:-}" ]; then STORE=""; else STORE="--db $WORK/cloud.db"; fi
taskset -c "$SERVER_CPUS" "$BUILD/server/bugsummer-cloud" --no-record-sign --port 18791 $STORE \
  --threads 8 --max-connections 4096 2> "$WORK/cloud.log" & echo $! >> "$WORK/pids"
sleep 1
MADE=$(curl -s -X POST 'http://127.0.0.1:18791/data?cmd=TCnew')
ACCOUNT=$(echo "$MADE" | python3 -c 'import json,sys; print(json.loads(json.load(sys.stdin)["msg"])["account"])')
SECRET=$(echo "$MADE" | python3 -c 'import json,sys; print(json.loads(json.load(sys.stdin)["msg"])["secret"])')
python3 "$HERE/signed_requests.py" "$ACCOUNT" "$SECRET" get 1 "$WORK/get.lua"
offset=0
for c in 1 50 200 1000; do
  t=4; [ $c -lt 4 ] && t=1
  # Fresh time stamps for every run: a store's time stamp is served once.
  python3 "$HERE/signed_requests.py" "$ACCOUNT" "$SECRET" set ${STORES:-80000} "$WORK/set.lua" $offset
  offset=$((offset + ${STORES:-80000}))
  for what in bare set get; do
    case $what in
      bare) url=http://127.0.0.1:18790/data; script=$WORK/get.lua ;;
      get) url=http://127.0.0.1:18791/data; script=$WORK/get.lua ;;
      set) url=http://127.0.0.1:18791/data; script=$WORK/set.lua ;;
    esac
    out=$(taskset -c "$WRK_CPUS" wrk -t$t -c$c -d${SECONDS_EACH}s --latency -s "$script" "$url" 2>&1)
    rps=$(echo "$out" | awk '/Requests\/sec/ {print $2}')
    p50=$(echo "$out" | awk '$1=="50%" {print $2}')
    p99=$(echo "$out" | awk '$1=="99%" {print $2}')
    non2xx=$(echo "$out" | awk '/Non-2xx/ {print $NF}')
    errs=$(echo "$out" | awk '/Socket errors/ {print $0}')
    printf '%-5s c=%-5s %10s req/s  p50 %-9s p99 %-9s %s %s\n' "$what" "$c" "$rps" "$p50" "$p99" "${non2xx:+non2xx=$non2xx}" "$errs"
  done
done
grep -c "refused" "$WORK/cloud.log" | sed 's/^/refusal lines logged: /'
