#!/usr/bin/env python3
"""Measures the web build the way docs/performance.md quotes it, in headless Chromium (SwiftShader):
the time from page load to the first menu frame, cold and warm; the site's download size,
compressed; and the race's frames at 1280x720, at the browser's 60 frames a second and with its
frame-rate limit off, with the slowest frames. With --desktop-rounds the desktop window on llvmpipe
(scripts/measure-fps) is measured in the same sitting, its rounds interleaved with the uncapped
browser's, so the two rates compare.

Usage: web_measure.py SITE [--seconds S] [--rounds N] [--desktop-rounds]"""
import argparse
import gzip
import json
import re
import statistics
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path[:0] = [str(ROOT / "tests" / "web"), str(ROOT / "scripts")]

from chromium import Chromium  # noqa: E402
from game_page import GamePage  # noqa: E402
from site_server import SiteServer  # noqa: E402

UNCAPPED = ["--disable-frame-rate-limit", "--disable-gpu-vsync"]

# Times every animation-frame callback (the game's loop step runs in one) and notes when each
# began, once `jetlaneBench.on` is set. Installed before the game's script runs, so its loop goes
# through it.
FRAME_PROBE = """
(() => {
  const bench = (window.jetlaneBench = { on: false, starts: [], work: [] });
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      const start = performance.now();
      callback(time);
      if (bench.on) {
        bench.starts.push(start);
        bench.work.push(performance.now() - start);
      }
    });
})();
"""


def first_menu_frames(server, loads):
    """Milliseconds from navigation to the first menu frame: a first visit (a fresh profile each
    time), then reloads of the same tab (the service worker's copy and the browser's caches)."""
    cold, warm = [], []
    for _ in range(loads):
        browser = Chromium()
        try:
            page = GamePage(browser)
            page.load(server.url)
            cold.append(page.evaluate("Module.jetlaneFirstMenuFrame"))
            page.wait_until("navigator.serviceWorker.controller !== null", timeout=30)
            page.reload()
            warm.append(page.evaluate("Module.jetlaneFirstMenuFrame"))
        finally:
            browser.close()
    return cold, warm


def compressed_size(site):
    """Each file of the site and its size raw and gzipped at the highest level, as a static host
    that compresses would send it."""
    files = []
    for path in sorted(p for p in Path(site).rglob("*") if p.is_file()):
        data = path.read_bytes()
        # A host sends a file that does not shrink (a PNG) as it is.
        files.append((str(path.relative_to(site)), len(data), min(len(data), len(gzip.compress(data, 9, mtime=0)))))
    return files


def race_frames(server, seconds, uncapped):
    """Frame starts and per-frame main-thread time of the race, climbed above the road blocks so
    that nothing ends the run while it is timed."""
    browser = Chromium(UNCAPPED if uncapped else ())
    try:
        page = GamePage(browser, "desktop")
        page.add_script_before_load(FRAME_PROBE)
        page.load(server.url)
        page.request(cmd="seed", value=1)
        page.request(cmd="settings.set", key="helpShown", int=1)
        page.request(cmd="load", scene="Game")
        page.wait_for_state(lambda s: s["scene"] == "Game" and "craft" in s, "the race")
        page.request(cmd="joystick", x=0, y=1)
        time.sleep(0.4)
        page.request(cmd="joystick", x=0, y=0)
        time.sleep(2)
        page.evaluate("jetlaneBench.on = true")
        time.sleep(seconds)
        page.evaluate("jetlaneBench.on = false")
        bench = page.evaluate("jetlaneBench")
        state = page.state()
        if state["craft"]["isFinal"]:
            raise RuntimeError(f"the run ended while it was timed: {json.dumps(state['craft'])}")
        return bench["starts"], bench["work"]
    finally:
        browser.close()


def frame_report(starts, work):
    intervals = [b - a for a, b in zip(starts, starts[1:])]
    span = starts[-1] - starts[0]
    slowest = sorted(intervals, reverse=True)[:20]
    return {
        "frames": len(intervals),
        "fps": round(len(intervals) / span * 1000, 1),
        "over_33ms": sum(1 for i in intervals if i > 33.4),
        "slowest_ms": [round(i, 1) for i in slowest],
        "main_thread_ms_mean": round(statistics.mean(work), 3),
        "main_thread_ms_max": round(max(work), 2),
    }


def desktop_fps():
    output = subprocess.run([str(ROOT / "scripts" / "measure-fps")], check=True, capture_output=True, text=True).stdout
    return float(re.search(r"([0-9.]+) frames a second", output).group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("site")
    parser.add_argument("--seconds", type=float, default=20, help="race time timed in each run")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--desktop-rounds", action="store_true", help="interleave scripts/measure-fps")
    options = parser.parse_args()

    server = SiteServer(options.site)
    try:
        cold, warm = first_menu_frames(server, options.rounds)
        print(f"first menu frame, ms after navigation: cold {[round(t) for t in cold]}, warm {[round(t) for t in warm]}")

        files = compressed_size(options.site)
        for name, raw, packed in files:
            print(f"  {name}: {raw} bytes, {packed} gzipped")
        print(f"site: {sum(f[1] for f in files)} bytes, {sum(f[2] for f in files)} gzipped")

        print("race at 1280x720, the browser's 60 frames a second:")
        print("  " + json.dumps(frame_report(*race_frames(server, options.seconds, False))))
        for round_ in range(1, options.rounds + 1):
            if options.desktop_rounds:
                print(f"round {round_}: desktop window on llvmpipe: {desktop_fps()} frames a second")
            report = frame_report(*race_frames(server, options.seconds, True))
            print(f"round {round_}: browser, frame-rate limit off: " + json.dumps(report), flush=True)
    finally:
        server.stop()


if __name__ == "__main__":
    main()
