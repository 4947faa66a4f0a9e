"""Starts headless Chromium with a fresh profile and opens DevTools sessions on its pages.

The browser is the one on PATH (`chromium`, Debian's) unless JETLANE_CHROMIUM names another."""
import os
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

from devtools import DevTools


def find_chromium():
    named = os.environ.get("JETLANE_CHROMIUM")
    if named:
        return named
    for name in ("chromium", "chromium-browser"):
        found = shutil.which(name)
        if found:
            return found
    raise FileNotFoundError("no chromium on PATH (scripts/install-deps chromium, or set JETLANE_CHROMIUM)")


# WebGL 2 comes from ANGLE over SwiftShader; the other switches keep the browser from reaching out
# to the network or doing background work that would make timings noisy. The audio policy is the
# browsers' usual one, which headless Chromium otherwise waives: sound waits for the page's first
# touch, click or key.
FLAGS = [
    "--headless",
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--disable-gpu-sandbox",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-quic",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-default-apps",
    "--disable-extensions",
    "--mute-audio",
    "--autoplay-policy=document-user-activation-required",
    "--remote-debugging-port=0",
]


class Chromium:
    def __init__(self, extra_flags=()):
        self.profile = Path(tempfile.mkdtemp(prefix="jetlane-chromium-"))
        flags = FLAGS + [f"--user-data-dir={self.profile}", *extra_flags]
        # Chromium's own sandbox refuses to start as root; anyone else keeps it.
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.log_path = self.profile.with_suffix(".log")
        self._log = open(self.log_path, "wb")
        self._process = subprocess.Popen(
            [find_chromium(), *flags, "about:blank"], stdout=self._log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL
        )
        self.devtools = DevTools(self._browser_socket())

    def _browser_socket(self, timeout=30):
        # With port 0 the browser picks a free port and writes it, and its socket's path, into the profile.
        port_file = self.profile / "DevToolsActivePort"
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self._process.poll() is not None:
                raise RuntimeError(f"chromium exited with {self._process.returncode}: {self.log_tail()}")
            lines = port_file.read_text().split() if port_file.exists() else []
            if len(lines) == 2:
                return f"ws://127.0.0.1:{lines[0]}{lines[1]}"
            time.sleep(0.05)
        raise TimeoutError(f"chromium gave no DevTools port within {timeout} s: {self.log_tail()}")

    @property
    def pid(self):
        """The process the browser was started as; its own processes (the GPU one among them) descend from it."""
        return self._process.pid

    def log_tail(self, lines=20):
        self._log.flush()
        return "\n".join(self.log_path.read_text(errors="replace").splitlines()[-lines:])

    def open_page(self, own_storage=True):
        """A new tab and a DevTools session attached to it: (session, target, context). With its own
        storage the tab is in a browser context of its own, whose IndexedDB, service workers and
        caches no other tab sees (an incognito one, which Chromium will not install an app from);
        otherwise it is in the profile's own, and context is None."""
        context = None
        if own_storage:
            context = self.devtools.send("Target.createBrowserContext", disposeOnDetach=True)["browserContextId"]
        created = {"browserContextId": context} if context else {}
        target = self.devtools.send("Target.createTarget", url="about:blank", **created)["targetId"]
        session = self.devtools.send("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        return session, target, context

    def close_page(self, target, context):
        self.devtools.send("Target.closeTarget", targetId=target)
        if context:
            self.devtools.send("Target.disposeBrowserContext", browserContextId=context)

    def close(self):
        try:
            self.devtools.send("Browser.close")
        except Exception:
            pass
        self.devtools.close()
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        self._log.close()
        shutil.rmtree(self.profile, ignore_errors=True)
        self.log_path.unlink(missing_ok=True)
