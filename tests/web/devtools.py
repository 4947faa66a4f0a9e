"""A small client of Chromium's DevTools protocol over one WebSocket: commands by id, events kept
in arrival order so a test can read what the page said (console lines, exceptions) after the fact."""
import json
import time

import websocket


class DevToolsError(RuntimeError):
    pass


class DevTools:
    def __init__(self, url, timeout=60):
        # Screenshots of a phone screen at three device pixels a CSS pixel run to a few megabytes.
        self._timeout = timeout
        self._socket = websocket.create_connection(url, timeout=timeout, suppress_origin=True)
        self._next_id = 0
        self.events = []

    def close(self):
        self._socket.close()

    def send(self, method, session=None, **params):
        """Runs one command and returns its result; a protocol error raises DevToolsError."""
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self._socket.settimeout(self._timeout)
        self._socket.send(json.dumps(message))
        while True:
            reply = self._receive()
            if reply.get("id") != message["id"]:
                continue
            if "error" in reply:
                raise DevToolsError(f"{method}: {reply['error'].get('message')} {reply['error'].get('data', '')}")
            return reply.get("result", {})

    def wait_for_event(self, method, session=None, predicate=lambda params: True, timeout=30, since=0):
        """The first event of that name, of that session where one is named, at or after index
        `since`, for which the predicate holds."""
        deadline = time.monotonic() + timeout
        seen = since
        while True:
            for event in self.events[seen:]:
                if event["method"] != method or (session and event.get("sessionId") != session):
                    continue
                if predicate(event.get("params", {})):
                    return event["params"]
            seen = len(self.events)
            if time.monotonic() > deadline:
                raise TimeoutError(f"no {method} event within {timeout} s")
            self._socket.settimeout(max(0.05, deadline - time.monotonic()))
            try:
                self._receive()
            except websocket.WebSocketTimeoutException:
                pass

    def pump(self):
        """Takes in the events that have arrived without waiting for more."""
        self._socket.settimeout(0.01)
        try:
            while True:
                self._receive()
        except websocket.WebSocketTimeoutException:
            pass

    def _receive(self):
        message = json.loads(self._socket.recv())
        if "method" in message:
            self.events.append(message)
        return message
