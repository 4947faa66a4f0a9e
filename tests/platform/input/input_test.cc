/*
 * Feeds key, pointer and SDL events to the input object and checks what each frame then shows.
 * Events gather until BeginFrame, which makes them visible, so the tests repeat one round: send
 * events, begin a frame, read. They cover several key changes within a frame, which pointer
 * steers, movement scaled to a reference screen width, and SDL events that are translated or
 * dropped. Small helpers build zeroed SDL events with just the fields needed.
 */
#include "platform/input/input.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Phase = Input::PointerEvent::Phase;

// What one frame shows of a key: held, pressed this frame, released this frame.
struct KeyState {
  bool held, pressed, released;
  // EXPECT_EQ needs this to compare whole vectors of states.
  bool operator==(const KeyState&) const = default;
};

// Key events fed before each frame ('d' down, 'u' up) and what each frame shows.
struct KeyCase {
  std::string name;
  // One string per frame, and an empty one is a frame without events; `frames` needs an entry for
  // each.
  std::vector<std::string> eventsBeforeFrame;
  std::vector<KeyState> frames;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// KeyState; failures then read "held/pressed/-" instead of raw bytes.
void PrintTo(const KeyState& s, std::ostream* out) {
  *out << (s.held ? "held" : "-") << "/" << (s.pressed ? "pressed" : "-") << "/"
       << (s.released ? "released" : "-");
}

class KeyFramesTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyFramesTest, HeldPressedAndReleasedFollowTheFrames) {
  Input input;
  std::vector<KeyState> seen;
  for (const std::string& events : GetParam().eventsBeforeFrame) {
    for (char event : events) input.SetKey(Key::Escape, event == 'd');
    input.BeginFrame();
    seen.push_back(
        {input.IsKeyHeld(Key::Escape), input.WasKeyPressed(Key::Escape), input.WasKeyReleased(Key::Escape)});
    // Enter never gets an event, so this shows that Escape's state does not spill over to another
    // key.
    EXPECT_FALSE(input.IsKeyHeld(Key::Enter));
  }
  EXPECT_EQ(seen, GetParam().frames);
}

// A release that arrives in the same frame as its press shows one frame later, so that a quick tap
// is still seen as held. With "dudu" the first frame shows the first press, the second shows that
// release together with the second press, and the third shows the last release. With "ud" on a key
// already held, release and press show in one frame and the key stays held. The test names come
// from `name`, so those must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyFramesTest,
    ::testing::Values(
        KeyCase{"HoldAcrossFrames",
                {"d", "", "u", ""},
                {{true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}}},
        KeyCase{"TapWithinOneFrameIsHeldForOne",
                {"du", "", ""},
                {{true, true, false}, {false, false, true}, {false, false, false}}},
        KeyCase{"EachOfTwoTapsWithinOneFrameIsHeldForOne",
                {"dudu", "", ""},
                {{true, true, false}, {true, true, true}, {false, false, true}}},
        KeyCase{"SecondDownWhileHeldIsNoNewPress",
                {"d", "d", "dd"},
                {{true, true, false}, {true, false, false}, {true, false, false}}},
        KeyCase{"UpWithoutDownIsNothing", {"u"}, {{false, false, false}}},
        KeyCase{
            "ReleaseAndPressAgainWithinOneFrame", {"d", "ud"}, {{true, true, false}, {true, true, true}}}),
    [](const auto& info) { return info.param.name; });

// The key symbol stays zero, so a test passes only if the key is found by its scancode, the
// physical place on the keyboard.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.scancode = scancode;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

TEST(InputTest, SdlKeysArriveByPlaceAndTheBackKeyIsEscape) {
  struct Case {
    SDL_Scancode scancode;
    Key key;
  };
  for (const Case c : {Case{SDL_SCANCODE_AC_BACK, Key::Escape}, Case{SDL_SCANCODE_ESCAPE, Key::Escape},
                       Case{SDL_SCANCODE_W, Key::W}, Case{SDL_SCANCODE_LEFT, Key::Left},
                       Case{SDL_SCANCODE_LSHIFT, Key::LeftShift}, Case{SDL_SCANCODE_RCTRL, Key::RightCtrl},
                       Case{SDL_SCANCODE_KP_ENTER, Key::Enter}, Case{SDL_SCANCODE_C, Key::C}}) {
    // A fresh object for each row, since several scancodes lead to the same key and state left
    // from one row could hide a failure in the next.
    Input input;
    input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, c.scancode));
    input.BeginFrame();
    EXPECT_TRUE(input.WasKeyPressed(c.key)) << SDL_GetScancodeName(c.scancode);
    input.HandleSdlEvent(KeyEvent(SDL_KEYUP, c.scancode));
    input.BeginFrame();
    EXPECT_TRUE(input.WasKeyReleased(c.key)) << SDL_GetScancodeName(c.scancode);
  }
}

TEST(InputTest, SdlKeyRepeatsAndUnknownKeysChangeNothing) {
  Input input;
  input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  input.BeginFrame();
  input.HandleSdlEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE));
  // SDL reports a repeat as another key-down, so only the repeat flag tells it from a new press;
  // taken as a press, it would hold Space with no release to follow.
  input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true));
  input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F7));
  input.BeginFrame();
  EXPECT_FALSE(input.IsKeyHeld(Key::Space)) << "a repeat arriving after the release must not hold the key";
  EXPECT_FALSE(input.WasKeyPressed(Key::Space));
}

TEST(InputTest, PrimaryButtonPressHoldAndReleaseAcrossFrames) {
  Input input;
  input.PointerDown(Input::kMouse, {100, 200});
  input.BeginFrame();
  EXPECT_TRUE(input.WasPointerPressed());
  EXPECT_TRUE(input.IsPointerHeld());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(100, 200));

  input.BeginFrame();
  EXPECT_FALSE(input.WasPointerPressed());
  EXPECT_TRUE(input.IsPointerHeld());
  EXPECT_FALSE(input.WasPointerReleased());

  input.PointerUp(Input::kMouse, {110, 200});
  input.BeginFrame();
  EXPECT_TRUE(input.WasPointerReleased());
  EXPECT_FALSE(input.IsPointerHeld());

  // Unlike a key tap, which is held for a frame, a pointer tap shows its press and release in the
  // same frame and is not held at all.
  input.PointerDown(7, {5, 5});
  input.PointerUp(7, {5, 5});
  input.BeginFrame();
  EXPECT_TRUE(input.WasPointerPressed()) << "a tap within one frame is pressed and released once";
  EXPECT_TRUE(input.WasPointerReleased());
  EXPECT_FALSE(input.IsPointerHeld());
  input.BeginFrame();
  EXPECT_FALSE(input.WasPointerReleased());
}

TEST(InputTest, MouseXIsThisFramesMovementOfThePrimaryPointerOnly) {
  Input input;
  // This move gets a frame of its own so that the jump to the starting place stays out of the next
  // reading. That reading is then +30 and -10, which makes 20.
  input.PointerMove(Input::kMouse, {100, 50});
  input.BeginFrame();
  input.PointerMove(Input::kMouse, {130, 50});
  input.PointerMove(Input::kMouse, {120, 60});
  input.BeginFrame();
  EXPECT_EQ(input.GetAxis(Axis::MouseX), 20) << "hovering moves add up within a frame";
  input.BeginFrame();
  EXPECT_EQ(input.GetAxis(Axis::MouseX), 0) << "no movement, no reading";

  // The finger lands 780 pixels from the mouse's last place, yet the axis must stay at 0, or each
  // touch would jerk the steering.
  input.PointerDown(3, {900, 500});
  input.BeginFrame();
  EXPECT_EQ(input.GetAxis(Axis::MouseX), 0) << "a finger landing elsewhere is no movement";

  // Finger 3 is still down and moves from 900 to 890, hence -10. Finger 4's 300 pixels and the
  // mouse's jump to the corner count for nothing, in the axis as in the position.
  input.PointerDown(4, {100, 100});
  input.PointerMove(4, {400, 100});
  input.PointerMove(Input::kMouse, {0, 0});
  input.PointerMove(3, {890, 500});
  input.BeginFrame();
  EXPECT_EQ(input.GetAxis(Axis::MouseX), -10) << "only the first finger down steers";
  EXPECT_EQ(input.pointerPosition(), glm::vec2(890, 500));
}

TEST(InputTest, MouseXIsInReferenceUnitsWhateverTheScreen) {
  struct Case {
    int width, height;
    float movedPixels, units;
  };
  // Units are pixels times 1920 over the screen width: 30 pixels give 15 at 3840 and 60 at 960.
  // The last row keeps the height at 1080, which shows that the width alone sets the scale.
  for (const Case c : {Case{1920, 1080, 30, 30}, Case{3840, 2160, 30, 15}, Case{960, 1080, 30, 60}}) {
    Input input;
    input.SetScreenSize(c.width, c.height);
    input.PointerMove(Input::kMouse, {0, 0});
    input.BeginFrame();
    input.PointerMove(Input::kMouse, {c.movedPixels, 0});
    input.BeginFrame();
    EXPECT_FLOAT_EQ(input.GetAxis(Axis::MouseX), c.units) << c.width << "x" << c.height;
  }
}

TEST(InputTest, AScreenSizeThatIsNotPositiveIsLoggedAndIgnored) {
  // Clears lines captured earlier, since the count below must cover only this test's error.
  Log::ClearCaptured();
  Input input;
  input.SetScreenSize(0, 720);
  // ASSERT, because the next line indexes the first entry and must not run on an empty list.
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(Log::Captured()[0].level, LogLevel::Error);
  input.PointerMove(Input::kMouse, {0, 0});
  input.BeginFrame();
  input.PointerMove(Input::kMouse, {30, 0});
  input.BeginFrame();
  // The refused size left the scale as it was, one unit to a pixel.
  EXPECT_EQ(input.GetAxis(Axis::MouseX), 30);
}

// `which` names the device; SDL_TOUCH_MOUSEID there marks a mouse event that SDL made from a
// touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  event.button.which = which;
  return event;
}

// SDL gives finger positions as fractions of the window, so 0.5 and 0.25 on a 1280 by 720 screen
// mean pixel 640,180. The touch id SDL_MOUSE_TOUCHID marks a touch made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = touch;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

TEST(InputTest, SdlPointerEventsReachTheFrameOnceEachInScreenPixels) {
  Input input;
  input.SetScreenSize(1280, 720);
  input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 0, 0.5f, 0.25f));
  // SDL's copies of the same touch as a mouse, and of a mouse as a touch, are dropped.
  input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 180, SDL_TOUCH_MOUSEID));
  input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
  // Only the left button counts as a pointer, so this press must leave no event.
  input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10));
  input.HandleSdlEvent(Finger(SDL_FINGERMOTION, 0, 0.75f, 0.25f));
  input.HandleSdlEvent(Finger(SDL_FINGERUP, 0, 0.75f, 0.5f));
  // Sent after the finger is up, so the mouse can take over as the held pointer within the same
  // frame.
  input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 30));
  input.BeginFrame();

  std::vector<std::string> seen;
  for (const auto& e : input.pointerEvents()) {
    const char* phase = e.phase == Phase::Down ? "down" : e.phase == Phase::Move ? "move" : "up";
    seen.push_back(std::string(phase) + " " + std::to_string(e.pointer) + " " +
                   std::to_string(static_cast<int>(e.position.x)) + "," +
                   std::to_string(static_cast<int>(e.position.y)));
  }
  // The mouse appears as pointer -1, which keeps it apart from finger 0. Four of the seven events
  // sent remain, in the order they came.
  EXPECT_THAT(seen, ElementsAre("down 0 640,180", "move 0 960,180", "up 0 960,360", "down -1 20,30"));
  // The finger went from 640 to 960, and 320 * 1920 / 1280 is 480; the mouse landing at 20 adds no
  // movement.
  EXPECT_FLOAT_EQ(input.GetAxis(Axis::MouseX), 480) << "320 pixels on a screen two thirds of the layout";
  EXPECT_TRUE(input.WasPointerReleased());
  EXPECT_TRUE(input.IsPointerHeld()) << "the mouse went down after the finger lifted";

  input.BeginFrame();
  EXPECT_TRUE(input.pointerEvents().empty());
}

TEST(InputTest, EveryKeyHasANameThatLeadsBackToIt) {
  // Relies on the keys being numbered from 0 without gaps. If two keys shared a name, one of them
  // would come back as the other and fail here.
  for (int i = 0; i < kKeyCount; ++i) {
    const Key key = static_cast<Key>(i);
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
  }
  EXPECT_EQ(KeyFromName("escape"), Key::Escape);
  EXPECT_EQ(KeyFromName("left_shift"), Key::LeftShift);
  // An unknown name gives no key at all, so a caller can tell it from a real one.
  EXPECT_EQ(KeyFromName("f13"), std::nullopt);
  EXPECT_EQ(KeyFromName(""), std::nullopt);
}

}  // namespace
}  // namespace engine
