"""Listens where an audio server would, takes every call and answers none, until the file
named second appears: then it hangs up on every caller and stops listening, as a server
that was never there. A program connecting meanwhile waits, as on a server slow to start.

    silent_server.py SOCKET LET_GO_FILE"""
import os
import socket
import sys
import time

path, let_go = sys.argv[1], sys.argv[2]
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listener.bind(path)
listener.listen(8)
listener.settimeout(0.05)
callers = []
deadline = time.monotonic() + 120  # ends by itself, whatever the test does
while not os.path.exists(let_go) and time.monotonic() < deadline:
    try:
        callers.append(listener.accept()[0])
    except socket.timeout:
        pass
for caller in callers:
    caller.close()
listener.close()
os.unlink(path)
