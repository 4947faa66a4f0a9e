"""One browser tab with the game: loads it at a given screen size, talks to the game through the
page's automation entry (`Module.jetlaneRequest`, the same JSON requests as `--automation`) and
touches it through DevTools' touch events, which the page receives as real fingers."""
import base64
import json
import time

# Screens the tests and measurements use: a desktop window and a phone held sideways.
SCREENS = {
    "desktop": {"width": 1280, "height": 720, "deviceScaleFactor": 1, "mobile": False},
    "phone": {"width": 844, "height": 390, "deviceScaleFactor": 3, "mobile": True},
}
# The same phone held upright, which the game is not played in.
UPRIGHT_PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}


class GameError(AssertionError):
    pass


class GamePage:
    def __init__(self, browser, screen="desktop", own_storage=True):
        self.browser = browser
        self.devtools = browser.devtools
        self.session, self.target, self.context = browser.open_page(own_storage)
        self._first_event = len(self.devtools.events)
        for domain in ("Page", "Runtime", "Log"):
            self.send(f"{domain}.enable")
        self.set_screen(screen)

    def send(self, method, **params):
        return self.devtools.send(method, session=self.session, **params)

    def set_screen(self, screen):
        self.metrics = UPRIGHT_PHONE if screen == "upright phone" else SCREENS[screen]
        self.send("Emulation.setDeviceMetricsOverride", **self.metrics)
        self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.screen = screen

    def add_script_before_load(self, source):
        """Runs on every document of this tab before its own scripts (test instruments only)."""
        self.send("Page.addScriptToEvaluateOnNewDocument", source=source)

    def load(self, url, timeout=60):
        """Navigates and waits until the game has drawn its first menu frame."""
        loaded = len(self.devtools.events)
        self.send("Page.navigate", url=url)
        self.devtools.wait_for_event("Page.loadEventFired", self.session, timeout=timeout, since=loaded)
        self.wait_until("typeof Module === 'object' && Module.jetlaneFirstMenuFrame > 0", timeout=timeout)

    def reload(self, timeout=60):
        loaded = len(self.devtools.events)
        self.send("Page.reload")
        self.devtools.wait_for_event("Page.loadEventFired", self.session, timeout=timeout, since=loaded)
        self.wait_until("typeof Module === 'object' && Module.jetlaneFirstMenuFrame > 0", timeout=timeout)

    def evaluate(self, expression, await_promise=False):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=await_promise)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise GameError(f"{expression}: {details.get('exception', {}).get('description', details.get('text'))}")
        return result["result"].get("value")

    def wait_until(self, expression, timeout=30, interval=0.05, await_promise=False):
        """Polls a page expression until it is truthy; returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression, await_promise)
            if value:
                return value
            if time.monotonic() > deadline:
                raise GameError(f"still not true after {timeout} s: {expression}")
            time.sleep(interval)

    def request(self, **request):
        """One automation request; an answer that is not ok fails the test with the game's error."""
        answer = json.loads(self.evaluate(f"Module.jetlaneRequest({json.dumps(json.dumps(request))})"))
        if not answer.get("ok"):
            raise GameError(f"{request} -> {answer}")
        return answer

    def state(self):
        return self.request(cmd="state")

    def wait_for_state(self, condition, what, timeout=30, interval=0.1):
        deadline = time.monotonic() + timeout
        while True:
            state = self.state()
            if condition(state):
                return state
            if time.monotonic() > deadline:
                raise GameError(f"{what}: not within {timeout} s; last state {json.dumps(state)[:2000]}")
            time.sleep(interval)

    def centre(self, path):
        """Where a widget sits on the page, in CSS pixels, as the game lays it out."""
        found = self.request(cmd="find", path=path)
        if not found.get("found") or not found.get("activeInHierarchy") or "screen" not in found:
            raise GameError(f"{path} is not on screen: {found}")
        return found["screen"]["x"], found["screen"]["y"]

    def showing(self, path):
        """Whether the widget is there and active; one that does not exist yet is not showing."""
        found = json.loads(self.evaluate(f"Module.jetlaneRequest({json.dumps(json.dumps({'cmd': 'find', 'path': path}))})"))
        return bool(found.get("ok") and found.get("activeInHierarchy"))

    def wait_until_showing(self, path, timeout=30, interval=0.1):
        deadline = time.monotonic() + timeout
        while not self.showing(path):
            if time.monotonic() > deadline:
                raise GameError(f"{path} not showing within {timeout} s")
            time.sleep(interval)

    def touch(self, kind, fingers):
        """One touch event: `fingers` maps a finger's id to where it is, every finger still down."""
        points = [{"x": x, "y": y, "id": finger, "radiusX": 4, "radiusY": 4, "force": 1} for finger, (x, y) in fingers.items()]
        self.send("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def tap(self, path, settle=0.1):
        self.tap_at(self.centre(path), settle)

    def tap_at(self, point, settle=0.1):
        self.touch("touchStart", {0: point})
        time.sleep(settle)
        self.touch("touchEnd", {})

    def middle(self):
        return self.metrics["width"] / 2, self.metrics["height"] / 2

    def go_back(self):
        """The browser's own Back, as the phone's back gesture is: a step to the previous entry of
        the tab's history, which skips entries a page pushed before the player touched it."""
        history = self.send("Page.getNavigationHistory")
        self.send("Page.navigateToHistoryEntry", entryId=history["entries"][history["currentIndex"] - 1]["id"])

    def screenshot(self, scale=1):
        """The page as the screen shows it, in CSS pixels times `scale`, as PNG data."""
        clip = {"x": 0, "y": 0, "width": self.metrics["width"], "height": self.metrics["height"], "scale": scale}
        return base64.b64decode(self.send("Page.captureScreenshot", format="png", clip=clip)["data"])

    def problems(self):
        """Console errors, failed loads and uncaught exceptions of this tab so far, as text lines."""
        self.devtools.pump()
        lines = []
        for event in self.devtools.events[self._first_event :]:
            if event.get("sessionId") != self.session:
                continue
            params = event.get("params", {})
            method = event["method"]
            if method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
                lines.append("console: " + " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"]))
            elif method == "Runtime.exceptionThrown":
                details = params["exceptionDetails"]
                lines.append("exception: " + details.get("exception", {}).get("description", details.get("text", "")))
            elif method == "Log.entryAdded" and params["entry"].get("level") == "error":
                entry = params["entry"]
                lines.append(f"log: {entry.get('text')} {entry.get('url', '')}".strip())
        return lines

    def close(self):
        self.browser.close_page(self.target, self.context)
