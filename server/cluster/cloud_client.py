#!/usr/bin/env python3
"""A small account-signed client of the cloud service, for the cluster test.

    cloud_client.py new URL [CA]                      prints "ACCOUNT SECRET"
    cloud_client.py set URL ACCOUNT SECRET DATA [CA]  prints the answer
    cloud_client.py get URL ACCOUNT SECRET [CA]       prints the stored text
"""
import hashlib, hmac, json, ssl, sys, time, urllib.request

def post(url, cmd, body, headers, ca):
    context = ssl.create_default_context(cafile=ca) if ca else None
    request = urllib.request.Request(f"{url}/data?cmd={cmd}", data=body.encode(), method="POST",
                                     headers={"Content-Type": "application/json", **headers})
    with urllib.request.urlopen(request, timeout=20, context=context) as answer:
        return json.loads(answer.read())

def signed(url, cmd, account, secret, body, ca):
    ts = int(time.time() * 1000)
    time.sleep(0.002)  # the next request gets a later time stamp
    sign = hmac.new(secret.encode(), f"POST\n{cmd}\n{account}\n{ts}\n{body}".encode(), hashlib.sha256).hexdigest()
    return post(url, cmd, body, {"X-Cloud-Account": account, "X-Cloud-Time": str(ts), "X-Cloud-Sign": sign}, ca)

what, url = sys.argv[1], sys.argv[2]
if what == "new":
    made = json.loads(post(url, "TCnew", "", {}, sys.argv[3] if len(sys.argv) > 3 else None)["msg"])
    print(made["account"], made["secret"])
elif what == "set":
    print(json.dumps(signed(url, "TCset", sys.argv[3], sys.argv[4], json.dumps({"data": sys.argv[5]}),
                            sys.argv[6] if len(sys.argv) > 6 else None)))
else:
    answer = signed(url, "TCget", sys.argv[3], sys.argv[4], "", sys.argv[5] if len(sys.argv) > 5 else None)
    print(answer["msg"] if answer["ret"] == 0 else f"ret {answer['ret']}")
