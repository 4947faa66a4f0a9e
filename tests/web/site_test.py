"""The web build as a phone player meets it, in headless Chromium: the page loads cleanly and draws
its menu, fingers alone play a career run whose money outlives a reload, the back gesture, the first
touch waking the sound, and the offline copy that the service worker keeps.

The site is JETLANE_WEB_SITE (build-web/site by default); screenshots go to JETLANE_WEB_ARTIFACTS
(build-web/test-web)."""
import json
import os
import re
import shutil
import sys
import tempfile
import time
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(Path(__file__).parent), str(ROOT / "scripts")]

from chromium import Chromium  # noqa: E402
from game_page import SCREENS, GameError, GamePage  # noqa: E402
from png_image import PngImage  # noqa: E402
from site_server import SiteServer  # noqa: E402

SITE = Path(os.environ.get("JETLANE_WEB_SITE", ROOT / "build-web" / "site"))
ARTIFACTS = Path(os.environ.get("JETLANE_WEB_ARTIFACTS", ROOT / "build-web" / "test-web"))

# Counts the page's audio contexts as they are made, so a test can read their state; the game makes
# its own through OpenAL and keeps no handle the page can reach.
AUDIO_CONTEXT_PROBE = """
(() => {
  const made = (window.jetlaneTestAudioContexts = []);
  for (const name of ["AudioContext", "webkitAudioContext"]) {
    const Original = window[name];
    if (!Original) continue;
    window[name] = class extends Original {
      constructor(...args) { super(...args); made.push(this); }
    };
  }
})();
"""
AUDIO_STATES = "window.jetlaneTestAudioContexts.map((context) => context.state)"

BUILD_STAMP = re.compile(r'const BUILD = "([^"]*)";')


class SiteTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not (SITE / "index.html").exists():
            raise unittest.SkipTest(f"no site in {SITE}: scripts/build-web builds it")
        ARTIFACTS.mkdir(parents=True, exist_ok=True)
        cls.server = SiteServer(SITE)
        cls.browser = Chromium()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.stop()

    def setUp(self):
        self.pages = []

    def tearDown(self):
        for page in self.pages:
            page.close()

    def open(self, screen="desktop", url=None, before_load=None, own_storage=True):
        page = GamePage(self.browser, screen, own_storage)
        self.pages.append(page)
        if before_load:
            page.add_script_before_load(before_load)
        page.load(url or self.server.url)
        return page

    def assert_clean(self, page):
        self.assertEqual(page.problems(), [], "the page reported errors")
        errors = [line["text"] for line in page.request(cmd="log")["lines"] if line["level"] == "error"]
        self.assertEqual(errors, [], "the game logged errors")

    def save(self, name, png):
        (ARTIFACTS / f"{name}.png").write_bytes(png)

    # The menu draws on a canvas that fills the viewport, at a desktop's size and a phone's.
    def test_the_menu_draws_over_the_whole_screen_without_an_error(self):
        for screen, metrics in SCREENS.items():
            with self.subTest(screen=screen):
                page = self.open(screen)
                page.wait_for_state(lambda s: menu_screen(s) == "anaEkran", "the main screen")
                time.sleep(0.5)
                png = page.screenshot(scale=0.5)
                self.save(f"menu-{screen}", png)
                colours = PngImage(png).colours()
                commonest = colours.most_common(1)[0][1] / sum(colours.values())
                self.assertGreater(len(colours), 50, "the menu drew more than a few flat colours")
                self.assertLess(commonest, 0.9, "no one colour covers the screen")
                size = page.evaluate("[canvas.clientWidth, canvas.clientHeight, innerWidth, innerHeight]")
                self.assertEqual(size[:2], size[2:], "the canvas covers the viewport")
                self.assertEqual(size[2:], [metrics["width"], metrics["height"]])
                self.assert_clean(page)

    def test_fingers_alone_fly_a_career_run_whose_money_outlives_a_reload(self):
        page = self.open("phone")
        before = page.request(cmd="settings.get", key="money").get("int", 0)

        for button, arrives in (
            ("MenuCanvas/anaEkran/Play1", lambda s: menu_screen(s) == "arabaEkran"),
            ("MenuCanvas/arabaEkran/Play2Btn", lambda s: menu_screen(s) == "modEkran"),
            ("MenuCanvas/modEkran/Career/CareerBtn", lambda s: "gorevCanvas" in overlays(s)),
            ("MenuCanvas/modEkran/gorevCanvas/Panel/GoBtn", lambda s: s["scene"] == "Game" and "craft" in s),
        ):
            page.tap(button)
            page.wait_for_state(arrives, f"after {button}", timeout=10)
        self.assertEqual(page.state()["run"]["mod"], 0, "a career run")
        self.save("race-start", page.screenshot(scale=0.5))

        self.hold_three_fingers(page)

        # The run ends on the clock, on an obstacle or at the finish; the results bank its money at once.
        synced = page.evaluate("Module.jetlaneSynced")
        ended = page.wait_for_state(lambda s: s.get("craft", {}).get("isFinal"), "the run's end", timeout=120)
        page.wait_until_showing("FinishCanvas/Forward", timeout=30)
        # The results price the run when they start, a frame after they appear.
        page.wait_until(f"JSON.parse(Module.jetlaneRequest({json.dumps(json.dumps({'cmd': 'settings.get', 'key': 'money'}))})).exists")
        banked = page.request(cmd="settings.get", key="money")["int"]
        self.assertGreater(banked, before, f"the run banked money: {json.dumps(ended['craft'])}")
        shown = page.request(cmd="find", path="FinishCanvas/moneyText")["text"]
        self.assertTrue(shown.endswith(f" {banked}"), f"the results show the money banked: {shown!r}")
        self.save("results", page.screenshot(scale=0.5))

        time.sleep(1.2)  # the results count up before their buttons answer
        page.tap("FinishCanvas/Forward")
        page.wait_for_state(lambda s: menu_screen(s) == "arabaEkran", "the garage after the results")
        self.assert_text_shows(page, "MenuCanvas/arabaEkran/Money/moneyText", str(banked))

        page.wait_until(f"Module.jetlaneSynced > {synced}", timeout=10)
        page.reload()
        self.assertEqual(page.request(cmd="settings.get", key="money")["int"], banked, "the money after a reload")
        page.tap("MenuCanvas/anaEkran/Play1")
        page.wait_for_state(lambda s: menu_screen(s) == "arabaEkran", "the garage after a reload")
        self.assert_text_shows(page, "MenuCanvas/arabaEkran/Money/moneyText", str(banked))
        self.assert_clean(page)

    def assert_text_shows(self, page, path, expected, timeout=5):
        """A label shows its figure within a few frames of its screen appearing (the screen's first frame
        writes it)."""
        deadline = time.monotonic() + timeout
        while (shown := page.request(cmd="find", path=path)["text"]) != expected and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(shown, expected, path)

    def hold_three_fingers(self, page):
        """The stick pushed right, the throttle slid up and nitro held, by three fingers at once."""
        metrics = SCREENS[page.screen]
        stick = page.centre("controlCanvas/moveJoystick")
        throttle = page.centre("controlCanvas/throttleSlider")
        nitro = page.centre("controlCanvas/NosDown")
        fingers = {1: stick}
        page.touch("touchStart", fingers)
        fingers[2] = throttle
        page.touch("touchStart", fingers)
        fingers[3] = nitro
        page.touch("touchStart", fingers)
        for step in range(1, 11):
            fingers[1] = (stick[0] + metrics["width"] * 0.012 * step, stick[1])
            fingers[2] = (throttle[0], throttle[1] - metrics["height"] * 0.03 * step)
            page.touch("touchMove", fingers)
            time.sleep(0.03)
        time.sleep(0.5)
        held = page.state()
        self.save("race-three-fingers", page.screenshot(scale=0.5))
        page.touch("touchEnd", {})
        self.assertGreater(held["craft"]["flyAxis"][0], 0.5, "the stick steers right")
        self.assertGreater(held["craft"]["throttle"], 0.7, "the throttle went up")
        self.assertTrue(held["run"]["isNos"], "nitro burns")

    # The phone's back gesture goes back in the tab's history; the game keeps an entry of its own
    # there, so the gesture reaches it as the back key and never leaves the page. A player has
    # touched the game before: the stick in a run, the aircraft on show in the menu.
    def test_the_back_gesture_pauses_a_run_and_asks_to_quit_in_the_menu(self):
        for scene, answered in (
            ("Game", lambda s: s["run"]["isPaused"]),
            ("MainMenu", lambda s: "exitEkran" in overlays(s)),
        ):
            with self.subTest(scene=scene):
                page = self.open("phone")
                if scene == "Game":
                    page.request(cmd="settings.set", key="mod", int=1)
                    page.request(cmd="load", scene="Game")
                    page.wait_for_state(lambda s: s["scene"] == "Game" and "run" in s, "the race")
                    time.sleep(0.5)
                    page.tap("controlCanvas/moveJoystick")
                else:
                    page.tap_at(page.middle())
                address = page.evaluate("location.href")
                page.go_back()
                page.wait_for_state(answered, f"the back gesture in {scene}", timeout=10)
                self.assertEqual(page.evaluate("location.href"), address, "still on the game's page")
                self.assertEqual(page.evaluate("typeof Module.jetlaneRequest"), "function", "the game still runs")
                self.assert_clean(page)

    # A page cannot close its tab: quitting says so over the game, and a tap starts it again with
    # what was saved.
    def test_quitting_says_the_game_has_closed_and_a_tap_starts_it_again(self):
        page = self.open("phone")
        page.request(cmd="settings.set", key="money", int=321)
        page.tap_at(page.middle())
        page.go_back()
        page.wait_for_state(lambda s: "exitEkran" in overlays(s), "the quit dialog", timeout=10)
        page.tap("MenuCanvas/exitEkran/Panel/YesQuit")
        page.wait_until("loading.className === 'closed' && !loading.hidden", timeout=10)
        self.save("closed-phone", page.screenshot(scale=0.5))
        loaded = len(page.devtools.events)
        page.tap_at(page.middle())
        page.devtools.wait_for_event("Page.loadEventFired", page.session, timeout=30, since=loaded)
        page.wait_until("typeof Module === 'object' && Module.jetlaneFirstMenuFrame > 0", timeout=60)
        self.assertEqual(page.request(cmd="settings.get", key="money")["int"], 321)
        self.assert_clean(page)

    # Held sideways, a phone's first race is flown with no keyboard's help over it; held upright,
    # the page asks for it to be turned and a run pauses.
    def test_a_phone_is_told_nothing_of_keys_and_asked_to_turn_sideways(self):
        page = self.open("phone")
        page.request(cmd="settings.set", key="mod", int=1)
        page.request(cmd="load", scene="Game")
        page.wait_for_state(lambda s: s["scene"] == "Game" and "run" in s and not s["run"]["isPaused"], "the race")
        time.sleep(0.5)
        self.assertFalse(page.showing("KeysHelp"), "no keys to tell a phone's player of")
        self.assertFalse(page.evaluate("getComputedStyle(document.getElementById('turn')).display !== 'none'"))
        page.set_screen("upright phone")
        page.wait_for_state(lambda s: s["run"]["isPaused"], "the run paused upright", timeout=10)
        self.assertTrue(page.evaluate("getComputedStyle(document.getElementById('turn')).display !== 'none'"))
        self.save("upright-phone", page.screenshot(scale=0.5))
        self.assert_clean(page)

    # Browsers hold sound and the full screen back until the player's first touch; the game asks
    # for both on it.
    def test_the_first_touch_starts_the_sound_and_takes_the_whole_screen(self):
        page = self.open("phone", before_load=AUDIO_CONTEXT_PROBE)
        states = page.wait_until(f"{AUDIO_STATES}.length && {AUDIO_STATES}", timeout=10)
        self.assertNotIn("running", states, "no sound before the player has touched the page")
        self.assertFalse(page.evaluate("!!document.fullscreenElement"))
        page.tap("MenuCanvas/anaEkran/Play1")
        page.wait_until(f"{AUDIO_STATES}.includes('running')", timeout=10)
        page.wait_until("!!document.fullscreenElement", timeout=10)
        self.assertEqual(page.evaluate("[canvas.clientWidth, canvas.clientHeight]"), page.evaluate("[innerWidth, innerHeight]"))
        self.assert_clean(page)

    # What a phone's browser reads to offer "add to home screen": a manifest asking for the whole
    # screen held sideways, icons that are there at the sizes it names, and nothing it objects to.
    def test_a_phone_can_install_it_to_its_home_screen(self):
        page = self.open("phone", own_storage=False)
        manifest = json.loads((SITE / "manifest.webmanifest").read_text())
        self.assertEqual((manifest["display"], manifest["orientation"]), ("fullscreen", "landscape"))
        for icon in manifest["icons"]:
            with self.subTest(icon=icon["src"]):
                png = PngImage((SITE / icon["src"]).read_bytes())
                self.assertEqual(f"{png.width}x{png.height}", icon["sizes"])
        page.wait_until("navigator.serviceWorker.controller !== null", timeout=30)
        self.assertEqual(page.send("Page.getAppManifest").get("errors"), [])
        self.assertEqual(page.send("Page.getInstallabilityErrors")["installabilityErrors"], [])
        self.assert_clean(page)

    def test_the_service_worker_keeps_a_copy_of_this_build_that_plays_offline(self):
        build = BUILD_STAMP.search((SITE / "service-worker.js").read_text())
        self.assertIsNotNone(build, "the worker names its build")
        self.assertFalse(build.group(1).startswith("@"), "the build stamped the worker")
        with tempfile.TemporaryDirectory(prefix="jetlane-offline-") as folder:
            shutil.copytree(SITE, folder, dirs_exist_ok=True)
            server = SiteServer(folder)
            try:
                page = self.open("phone", url=server.url)
                self.wait_for_offline_copy(page, "jetlane-" + build.group(1))
            finally:
                server.stop()
            page.reload()
            page.wait_for_state(lambda s: menu_screen(s) == "anaEkran", "the menu offline")
            self.save("menu-offline", page.screenshot(scale=0.5))
            self.assert_clean(page)

    def test_a_new_build_replaces_the_offline_copy_of_the_old(self):
        with tempfile.TemporaryDirectory(prefix="jetlane-rebuild-") as folder:
            shutil.copytree(SITE, folder, dirs_exist_ok=True)
            server = SiteServer(folder)
            try:
                restamp(Path(folder), "first", "first")
                page = self.open("phone", url=server.url)
                self.wait_for_offline_copy(page, "jetlane-first")
                restamp(Path(folder), "second", "second")
                page.reload()  # serves the first build while the second one's worker installs
                self.wait_for_offline_copy(page, "jetlane-second")
                page.reload()
                self.assertEqual(page.evaluate("document.querySelector('meta[name=jetlane-test]').content"), "second")
                self.assertEqual(page.evaluate("caches.keys()", await_promise=True), ["jetlane-second"])
                self.assert_clean(page)
            finally:
                server.stop()

    @staticmethod
    def wait_for_offline_copy(page, cache):
        """Until the page is under a worker whose cache holds every file the site is made of."""
        page.wait_until("navigator.serviceWorker.controller !== null", timeout=30)
        page.wait_until(
            f"""(async () => {{
              const names = await caches.keys();
              if (names.length !== 1 || names[0] !== {json.dumps(cache)}) return false;
              const cache = await caches.open(names[0]);
              for (const file of ["./", "jetlane.js", "jetlane.wasm", "jetlane.data", "manifest.webmanifest"])
                if (!(await cache.match(file))) return false;
              return true;
            }})()""",
            timeout=30,
            await_promise=True,
        )


def menu_screen(state):
    return state.get("menu", {}).get("screen")


def overlays(state):
    return state.get("menu", {}).get("overlays", [])


def restamp(site, build, marker):
    """Makes the copy in `site` look like another build: its worker's stamp and a mark in the page."""
    worker = site / "service-worker.js"
    worker.write_text(BUILD_STAMP.sub(f'const BUILD = "{build}";', worker.read_text()))
    index = site / "index.html"
    page = re.sub(r'<meta name="jetlane-test"[^>]*>\n?', "", index.read_text())
    index.write_text(page.replace("<head>", f'<head>\n<meta name="jetlane-test" content="{marker}">', 1))


class Summary(unittest.TextTestResult):
    """Closes with the plain "N passed, N failed" line that CI reads."""

    def stopTestRun(self):
        super().stopTestRun()
        failed = len(self.failures) + len(self.errors) + len(self.unexpectedSuccesses)
        passed = self.testsRun - failed - len(self.skipped) - len(self.expectedFailures)
        self.stream.writeln(f"web: {passed} passed, {failed} failed, {len(self.skipped)} skipped")


if __name__ == "__main__":
    unittest.main(testRunner=unittest.TextTestRunner(resultclass=Summary, verbosity=2))
