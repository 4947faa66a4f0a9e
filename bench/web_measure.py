#!/usr/bin/env python3
"""Measures the web build the way docs/performance.md quotes it, in headless Chromium (SwiftShader):
the time from page load to the first menu frame, cold and warm; the site's download size,
compressed; and the race's frames at 1280x720, at the browser's 60 frames a second and with its
frame-rate limit off, with the slowest frames. With --desktop-rounds the desktop window on llvmpipe
(scripts/measure-fps) is measured in the same sitting, its rounds interleaved with the uncapped
browser's, so the two rates compare.

With --paced N and several sites, only the race at the browser's 60 frames a second is measured, N
runs a site, the sites taking turns (A, B, A, B...), so that a change is judged against the build
before it in the same minutes; each run also gives the CPU time the browser's GPU process (where
SwiftShader draws) and the whole browser spent a frame, a figure that moves less than the misses.

Usage: web_measure.py SITE [--seconds S] [--rounds N] [--desktop-rounds]
       web_measure.py SITE [SITE...] --paced N [--seconds S]"""
import os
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


def cpu_seconds(pid):
    """User and system CPU time a process has spent so far; 0 for one that has gone."""
    try:
        fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    except OSError:
        return 0.0
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def browser_processes(root):
    """The browser's process and all it started, each as (pid, whether it is the GPU process)."""
    parents, gpu = {}, set()
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            parents[int(entry.name)] = int((entry / "stat").read_text().rsplit(")", 1)[1].split()[1])
            if b"--type=gpu-process" in (entry / "cmdline").read_bytes():
                gpu.add(int(entry.name))
        except OSError:
            continue
    found, frontier = {root}, [root]
    while frontier:
        parent = frontier.pop()
        children = [pid for pid, ppid in parents.items() if ppid == parent and pid not in found]
        found.update(children)
        frontier.extend(children)
    return [(pid, pid in gpu) for pid in found]


def cpu_totals(processes):
    """CPU seconds so far of the GPU process and of every process of the browser."""
    times = [(cpu_seconds(pid), is_gpu) for pid, is_gpu in processes]
    return sum(t for t, is_gpu in times if is_gpu), sum(t for t, _ in times)


def race_frames(server, seconds, uncapped):
    """Frame starts and per-frame main-thread time of the race, climbed above the road blocks so
    that nothing ends the run while it is timed, and the CPU seconds the browser's GPU process and
    the whole browser spent while it was."""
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
        processes = browser_processes(browser.pid)
        before = cpu_totals(processes)
        page.evaluate("jetlaneBench.on = true")
        time.sleep(seconds)
        page.evaluate("jetlaneBench.on = false")
        after = cpu_totals(processes)
        bench = page.evaluate("jetlaneBench")
        state = page.state()
        if state["craft"]["isFinal"]:
            raise RuntimeError(f"the run ended while it was timed: {json.dumps(state['craft'])}")
        return bench["starts"], bench["work"], [b - a for a, b in zip(before, after)]
    finally:
        browser.close()


def frame_report(starts, work, cpu):
    intervals = [b - a for a, b in zip(starts, starts[1:])]
    span = starts[-1] - starts[0]
    slowest = sorted(intervals, reverse=True)[:20]
    gpu_seconds, browser_seconds = cpu
    return {
        "frames": len(intervals),
        "fps": round(len(intervals) / span * 1000, 1),
        "over_33ms": sum(1 for i in intervals if i > 33.4),
        "slowest_ms": [round(i, 1) for i in slowest],
        "main_thread_ms_mean": round(statistics.mean(work), 3),
        "main_thread_ms_max": round(max(work), 2),
        "gpu_process_cpu_ms_per_frame": round(gpu_seconds * 1000 / len(intervals), 2),
        "browser_cpu_ms_per_frame": round(browser_seconds * 1000 / len(intervals), 2),
    }


def desktop_fps():
    output = subprocess.run([str(ROOT / "scripts" / "measure-fps")], check=True, capture_output=True, text=True).stdout
    return float(re.search(r"([0-9.]+) frames a second", output).group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("site", nargs="+")
    parser.add_argument("--seconds", type=float, default=20, help="race time timed in each run")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--desktop-rounds", action="store_true", help="interleave scripts/measure-fps")
    parser.add_argument("--paced", type=int, metavar="N", help="only N runs a site at 60 a second, sites taking turns")
    options = parser.parse_args()
    if options.paced:
        paced_turns(options.site, options.paced, options.seconds)
    elif len(options.site) > 1:
        parser.error("several sites are measured only with --paced")
    else:
        full_sitting(options)


def paced_turns(sites, runs, seconds):
    servers = [SiteServer(site) for site in sites]
    try:
        for run in range(1, runs + 1):
            for site, server in zip(sites, servers):
                report = frame_report(*race_frames(server, seconds, False))
                del report["slowest_ms"][5:]
                print(f"run {run}, {site}: " + json.dumps(report), flush=True)
    finally:
        for server in servers:
            server.stop()


def full_sitting(options):
    server = SiteServer(options.site[0])
    try:
        cold, warm = first_menu_frames(server, options.rounds)
        print(f"first menu frame, ms after navigation: cold {[round(t) for t in cold]}, warm {[round(t) for t in warm]}")

        files = compressed_size(options.site[0])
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
