#!/usr/bin/env python3
"""Writes a wrk Lua script that sends account-signed cloud requests.

    signed_requests.py ACCOUNT SECRET get|set COUNT OUT.lua [OFFSET_MS]

"get": one signed read, repeated (reads claim nothing, so a read may be sent again). "set": COUNT
stores, each with its own time stamp (a store is served once), of a 300-byte save; the time
stamps run from 280 s before now (plus OFFSET_MS), one millisecond apart, inside the window.
"""
import hashlib, hmac, json, sys, time

account, secret, kind, count, out = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
offset = int(sys.argv[6]) if len(sys.argv) > 6 else 0

def sign(cmd, ts, body):
    message = f"POST\n{cmd}\n{account}\n{ts}\n{body}".encode()
    return hmac.new(secret.encode(), message, hashlib.sha256).hexdigest()

def lua(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n') + '"'

start = int(time.time() * 1000) - 280_000 + offset
n = 1 if kind == "get" else count
cmd = "TCget" if kind == "get" else "TCset"
# The requests go to a data file beside the script (Lua takes only so many constants in a
# script), one a line: time stamp, signature, body.
with open(out + ".data", "w") as f:
    for i in range(n):
        ts = start + i
        body = "" if kind == "get" else json.dumps({"data": "s" * 300 + str(i)}, separators=(",", ":"))
        f.write(f"{ts}\t{sign(cmd, ts, body)}\t{body}\n")
with open(out, "w") as f:
    f.write(f"""wrk.method = 'POST'
local reqs = {{}}
local k = 0
function init(args)
  for line in io.lines({lua(out + ".data")}) do
    local ts, sign, body = line:match("^(%d+)\t(%x+)\t(.*)$")
    reqs[#reqs + 1] = wrk.format('POST', '/data?cmd={cmd}', {{
      ['Content-Type'] = 'application/json', ['X-Cloud-Account'] = {lua(account)},
      ['X-Cloud-Time'] = ts, ['X-Cloud-Sign'] = sign}}, body)
  end
  -- Each thread starts at its own place in the list, so threads do not send the same stores.
  k = math.floor(#reqs * (tonumber(wrk.thread:get('part')) or 0) / 8)
end
local threads = 0
function setup(thread) thread:set('part', threads) threads = threads + 1 end
function request() k = k + 1 return reqs[(k % #reqs) + 1] end
""")
