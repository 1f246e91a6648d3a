#!/bin/sh
# Two copies of the cloud service behind HAProxy on one PostgreSQL database, TLS ended at the
# balancer (a self-signed certificate made for the run), all on loopback:
#   server/cluster/cluster.sh start DIR BUILD_DIR   # DIR/env then holds BALANCER, COPY_A, COPY_B
#   server/cluster/cluster.sh stop DIR
# Needs Debian's postgresql, haproxy and openssl. As root PostgreSQL runs as the postgres user.
set -eu
cmd=$1; dir=$2
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort | tail -1)
as_pg() { if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }

if [ "$cmd" = stop ]; then
  for f in "$dir"/copy_a.pid "$dir"/copy_b.pid "$dir"/haproxy.pid; do [ -f "$f" ] && kill "$(cat "$f")" 2>/dev/null || true; done
  [ -d "$dir/pg/data" ] && as_pg "$pg_bin/pg_ctl" -D "$dir/pg/data" -m fast -w stop > /dev/null 2>&1 || true
  exit 0
fi

build=$3
[ -x "$pg_bin/initdb" ] || { echo "no PostgreSQL binaries" >&2; exit 77; }
command -v haproxy > /dev/null || { echo "no haproxy" >&2; exit 77; }
mkdir -p "$dir/pg"
[ "$(id -u)" = 0 ] && chown postgres "$dir/pg"
pg_port=$(free_port)
as_pg "$pg_bin/initdb" -D "$dir/pg/data" -A trust -U postgres -E UTF8 --no-sync > "$dir/initdb.log" 2>&1
as_pg "$pg_bin/pg_ctl" -D "$dir/pg/data" -o "-p $pg_port -k $dir/pg -c listen_addresses=127.0.0.1" -w -t 30 \
  -l "$dir/pg/server.log" start > /dev/null
export BUGSUMMER_CLOUD_PG="host=127.0.0.1 port=$pg_port user=postgres dbname=postgres"

openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -days 1 \
  -keyout "$dir/key.pem" -out "$dir/cert.pem" > /dev/null 2>&1
cat "$dir/cert.pem" "$dir/key.pem" > "$dir/site.pem"

a=$(free_port); b=$(free_port); lb=$(free_port)
for copy in a b; do
  eval port=\$$copy
  "$build/server/bugsummer-cloud" --no-record-sign --trust-forwarded --port "$port" 2> "$dir/copy_$copy.log" &
  echo $! > "$dir/copy_$copy.pid"
done
cat > "$dir/haproxy.cfg" <<CFG
global
  daemon
  pidfile $dir/haproxy.pid
  # "show stat" on this socket tells each copy's answers, failed checks and state changes.
  stats socket $dir/haproxy.sock mode 600
defaults
  mode http
  timeout connect 2s
  timeout client 15s
  timeout server 15s
  retries 3
  option redispatch
  retry-on conn-failure empty-response response-timeout
frontend cloud
  bind 127.0.0.1:$lb ssl crt $dir/site.pem
  # The copies limit link-code guesses per client address: they get the one the balancer saw,
  # never one the client wrote itself.
  http-request del-header X-Forwarded-For
  option forwardfor
  default_backend copies
backend copies
  balance roundrobin
  option httpchk GET /health
  # A copy goes out after three failed checks in a row, not one: under a load of 1,000 clients a
  # single slow check took both copies out and the balancer answered 503 for seconds. A dead copy
  # still goes out at once (its connection is refused: retries and redispatch take the request
  # to the other one).
  timeout check 2s
  server a 127.0.0.1:$a check inter 500 fall 3 rise 2
  server b 127.0.0.1:$b check inter 500 fall 3 rise 2
CFG
haproxy -f "$dir/haproxy.cfg" > "$dir/haproxy.log" 2>&1
for i in $(seq 1 100); do
  curl -s -o /dev/null "http://127.0.0.1:$a/health" && curl -s -o /dev/null "http://127.0.0.1:$b/health" && break
  sleep 0.1
done
printf 'BALANCER=https://127.0.0.1:%s\nCOPY_A=http://127.0.0.1:%s\nCOPY_B=http://127.0.0.1:%s\nCA=%s\n' \
  "$lb" "$a" "$b" "$dir/cert.pem" > "$dir/env"
