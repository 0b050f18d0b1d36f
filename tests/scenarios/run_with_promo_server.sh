#!/bin/sh
# Runs the app against a promotional web host on the loopback:
#   run_with_promo_server.sh ROOT SITE APP ARGS...
# serves ROOT with python3's http.server on 127.0.0.1 at a port the system
# picks (SITE "stalled": a host that never answers instead), runs
# APP ARGS... --promo-base http://127.0.0.1:PORT/SITE/, stops the server and
# exits with the app's status.
set -u
root=$1 site=$2
shift 2

log=$(mktemp)
if [ "$site" = stalled ]; then
    # A host that takes every connection and never answers.
    python3 -u -c '
import socket, time
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(64)
print("Serving HTTP on 127.0.0.1 port %d (stalled)" % s.getsockname()[1])
time.sleep(3600)
' >"$log" 2>&1 &
else
    python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$root" >"$log" 2>&1 &
fi
server=$!
stop_server() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -f "$log"
}
trap stop_server EXIT

# The server names its port on its first line ("Serving HTTP on 127.0.0.1 port N ...").
port=
tries=0
while [ -z "$port" ]; do
    port=$(sed -n 's/^Serving HTTP on [^ ]* port \([0-9][0-9]*\).*/\1/p' "$log")
    [ -n "$port" ] && break
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
        echo "promo server did not start:" >&2
        cat "$log" >&2
        exit 2
    fi
    sleep 0.05
done

"$@" --promo-base "http://127.0.0.1:$port/$site/"
status=$?
exit "$status"
