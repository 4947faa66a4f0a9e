#!/usr/bin/env python3
"""Serves a folder over HTTP, on a thread of its own, as a static host would: by default on
127.0.0.1 at a free port. The browser tests and the web measurements start one for each site they
load; `scripts/play --web` runs it as a program.

Usage: site_server.py FOLDER [--host HOST] [--port PORT]"""
import argparse
import functools
import http.server
import threading


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }

    def end_headers(self):
        # Every load asks again, so a rebuilt site is what the next load gets; the service worker
        # is what keeps copies.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


class SiteServer:
    def __init__(self, folder, port=0, host="127.0.0.1", verbose=False):
        handler = functools.partial(_Handler, directory=str(folder))
        self._server = http.server.ThreadingHTTPServer((host, port), handler)
        self._server.daemon_threads = True
        self._server.verbose = verbose
        self.host = host
        self.port = self._server.server_address[1]
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    @property
    def url(self):
        return f"http://{self.host}:{self.port}/"

    def serve_forever(self):
        self._thread.join()

    def stop(self):
        self._server.shutdown()
        self._server.server_close()
        self._thread.join()


def main():
    parser = argparse.ArgumentParser(description="Serves the web build's site.")
    parser.add_argument("folder")
    parser.add_argument("--host", default="127.0.0.1", help="0.0.0.0 serves the local network too")
    parser.add_argument("--port", type=int, default=8000)
    options = parser.parse_args()
    server = SiteServer(options.folder, options.port, options.host, verbose=True)
    shown = "localhost" if options.host in ("127.0.0.1", "0.0.0.0") else options.host
    print(f"Jetlane is at http://{shown}:{server.port}/ (Ctrl+C stops it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        server.stop()


if __name__ == "__main__":
    main()
