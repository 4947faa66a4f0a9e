/*
 * Drives the automation driver through its text interface: a test hands one-line JSON requests to
 * Handle, parses the answers, and checks them along with what the requests changed in the scene,
 * the settings, the log or the input. One fixture loads a small bare hierarchy for the general
 * requests, the other a panel of overlapping widgets and a 3D object for the pointer requests.
 * Both load their scene in the constructor, so the objects exist before the first request. State
 * carries over between the requests of one test, so many expectations depend on the order in which
 * they stand.
 */
#include "app/automation/automation_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "assets/ui_builder.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/system/application.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/virtual_joystick.h"
#include "support/headless_fixture.h"

namespace app {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

class AutomationDriverTest : public testing_support::HeadlessTest {
 protected:
  AutomationDriverTest() {
    scene().RegisterScene("Yard", [this] {
      engine::GameObject& hangar = scene().CreateObject("Hangar");
      engine::GameObject& door = scene().CreateObject("Door", &hangar.transform());
      door.transform().SetLocalPosition({1, 2, 3});
      // Inactive from the start, so the find requests must reach an object that is switched off
      // and the activate request has something to change.
      door.SetActive(false);
    });
    // An empty scene to move to: once it is loaded, a failed search for Hangar shows that the
    // objects of Yard went with it.
    scene().RegisterScene("Field", [] {});
    scene().LoadNow("Yard");
  }
  // json::parse throws on text that is not JSON, so a broken answer fails the test here, before
  // any field is compared.
  json Ask(std::string_view line) { return json::parse(driver.Handle(line)); }

  AutomationDriver driver{runtime(), 1.0f / 60};
};

TEST_F(AutomationDriverTest, BadRequestsAreAnsweredWithAClearErrorAndServingGoesOn) {
  struct Case {
    const char* request;
    const char* error;
  };
  // The errors are fragments, so the wording around them may change freely. The numbers sit at the
  // edges: 4294967296 is 2^32, one more than 32 bits can hold; 1e308 fits a double but not a
  // float, whose largest value is about 3.4028235e38, and -3.5e38 is just past the same limit on
  // the negative side.
  const Case cases[] = {
      {"{not json", "malformed JSON"},
      {"[1,2]", "JSON object"},
      {R"({"frames":3})", "\"cmd\""},
      {R"({"cmd":7})", "\"cmd\""},
      {R"({"cmd":"bogus"})", "unknown command \"bogus\""},
      {R"({"cmd":"step","frames":"three"})", "\"frames\" must be an integer"},
      {R"({"cmd":"step","frames":-1})", "\"frames\""},
      {R"({"cmd":"find","path":"Hangar/Window"})", "no object at path \"Hangar/Window\""},
      {R"({"cmd":"find","name":42})", "\"name\" must be a string"},
      {R"({"cmd":"find"})", "names no object"},
      {R"({"cmd":"load","scene":"Moon"})", "no scene named \"Moon\""},
      {R"({"cmd":"settings.set","key":"money","int":1.5})", "\"int\" must be an integer"},
      {R"({"cmd":"settings.set","key":"money","int":4294967296})", "32 bits"},
      {R"({"cmd":"settings.set","key":"money"})", "exactly one"},
      {R"({"cmd":"settings.set","key":"money","float":5})", "\"money\" holds an int"},
      {R"({"cmd":"settings.set","key":"engine0","int":5})", "\"engine0\" holds a float"},
      {R"({"cmd":"settings.set","key":"engine0","float":1e308})", "32-bit float"},
      {R"({"cmd":"settings.set","key":"engine0","float":-3.5e38})", "32-bit float"},
      {R"({"cmd":"settings.set","key":"manevra0","float":1e400})", "malformed JSON"},  // beyond a double
      {R"({"cmd":"seed"})", "missing \"value\""},
      {R"({"cmd":"activate","path":"Hangar"})", "\"active\" must be true or false"},
      {R"({"cmd":"activate","path":"Hangar/Window","active":true})", "no object at path"},
  };
  // All rows go to one driver in turn, so a request that left it in a bad state would upset the
  // rows after it. The default of value() turns a missing error text into an ordinary failed
  // expectation.
  for (const Case& c : cases) {
    const json answer = Ask(c.request);
    EXPECT_EQ(answer["ok"], false) << c.request;
    EXPECT_THAT(answer.value("error", ""), HasSubstr(c.error)) << c.request;
  }
  // The refused load of Moon must leave the running scene in place.
  EXPECT_EQ(Ask(R"({"cmd":"scene"})")["name"], "Yard");
  // A refused settings.set must not have stored anything, not even a narrowed or converted value,
  // so none of the keys used above may exist.
  for (const char* key : {"money", "engine0", "manevra0"}) EXPECT_FALSE(settings().HasKey(key)) << key;
}

TEST_F(AutomationDriverTest, StepsFindsLoadsAndReadsSettings) {
  const json stepped = Ask(R"({"cmd":"step","frames":3})");
  EXPECT_EQ(stepped["ok"], true);
  // The fixture's LoadNow adds nothing to this number: three steps asked for give 3.
  EXPECT_EQ(stepped["frame"], 3);

  const json door = Ask(R"({"cmd":"find","path":"Hangar/Door"})");
  EXPECT_EQ(door["found"], true);
  EXPECT_EQ(door["active"], false);
  EXPECT_EQ(door["position"], json::array({1, 2, 3}));
  EXPECT_EQ(Ask(R"({"cmd":"find","name":"Door"})")["path"], "Hangar/Door")
      << "a name finds inactive objects too";

  EXPECT_EQ(Ask(R"({"cmd":"settings.set","key":"money","int":263})")["ok"], true);
  EXPECT_EQ(Ask(R"({"cmd":"settings.get","key":"money"})")["int"], 263);
  // 0.5 is exact in binary, so it compares equal after a trip through a 32-bit float; a value such
  // as 0.1 would come back slightly different as a double.
  EXPECT_EQ(Ask(R"({"cmd":"settings.set","key":"volume","float":0.5})")["ok"], true);
  EXPECT_EQ(Ask(R"({"cmd":"settings.get","key":"volume"})")["float"], 0.5);
  EXPECT_EQ(Ask(R"({"cmd":"settings.get","key":"nothing"})")["exists"], false);
  EXPECT_EQ(Ask(R"({"cmd":"settings.set","key":"engine0","float":3.4028234e38})")["ok"], true)
      << "the largest float fits; play holds the level to its range";
  EXPECT_EQ(Ask(R"({"cmd":"settings.set","key":"a tool's own key","float":2})")["ok"], true)
      << "a key the game does not save takes either type";

  const json shown = Ask(R"({"cmd":"activate","path":"Hangar/Door","active":true})");
  EXPECT_EQ(shown["activeInHierarchy"], true) << shown.dump();
  EXPECT_EQ(Ask(R"({"cmd":"find","path":"Hangar/Door"})")["active"], true);
  // Just the parent is switched off here. The door's own flag was turned on above, so the false
  // that follows comes from Hangar.
  EXPECT_EQ(Ask(R"({"cmd":"activate","path":"Hangar","active":false})")["ok"], true);
  EXPECT_EQ(Ask(R"({"cmd":"find","path":"Hangar/Door"})")["activeInHierarchy"], false);

  const json loaded = Ask(R"({"cmd":"load","scene":"Field"})");
  EXPECT_EQ(loaded["name"], "Field");
  EXPECT_EQ(Ask(R"({"cmd":"find","path":"Hangar"})")["ok"], false);
}

TEST_F(AutomationDriverTest, LogRequestTakesTheLinesSinceTheLastOne) {
  // Drops whatever was logged during set-up, so that the request sees just the two lines written
  // below.
  engine::Log::TakeCaptured();
  engine::Log::Info("first");
  engine::Log::Error("second");
  const json lines = Ask(R"({"cmd":"log"})")["lines"];
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], json({{"level", "info"}, {"text", "first"}}));
  EXPECT_EQ(lines[1], json({{"level", "error"}, {"text", "second"}}));
  // The first request emptied the buffer, and answering it logged nothing new.
  EXPECT_TRUE(Ask(R"({"cmd":"log"})")["lines"].empty());
}

// A 3D object that counts the frames it is dragged.
class DragCounter : public engine::Component {
 public:
  int drags = 0;
  void OnDrag() override { ++drags; }
};

// A panel whose widgets share anchors on purpose. Siblings made later lie over earlier ones, so
// the order of creation in the scene decides which of them takes a press. Four buttons raise the
// same clicks counter; OverButton has its own, so a press that lands on the cover can be told from
// one that gets through.
class AutomationControlsTest : public testing_support::HeadlessTest {
 protected:
  AutomationControlsTest() {
    scene().RegisterScene("Panel", [this] {
      using namespace game::assets;
      engine::Canvas& canvas = MakeCanvas("Menu", 0);
      MakeButton("Play", canvas.transform(), {{0.5f, 0.3f}, {0, 0}, {300, 100}}, "PLAY",
                 [this] { ++clicks; });
      MakeButton("Covered", canvas.transform(), {{0.1f, 0.1f}, {0, 0}, {100, 100}}, "", [this] { ++clicks; });
      // Cover sits on the same anchor as Covered at twice its width and height, so no part of the
      // button is left free. The flag is what lets a plain image stop the pointer.
      MakeImage("Cover", canvas.transform(), {{0.1f, 0.1f}, {0, 0}, {200, 200}}, colors::kShade)
          .raycastBlocker = true;
      MakeSlider("Volume", canvas.transform(), {{0.5f, 0.8f}, {0, 0}, {400, 40}}, 0, 1, 1, colors::kAccent,
                 true);
      // Differs from Volume in its last argument: with false the player cannot drag the slider,
      // and the slider request must refuse it.
      MakeSlider("Gauge", canvas.transform(), {{0.5f, 0.9f}, {0, 0}, {400, 40}}, 0, 1, 1, colors::kAccent,
                 false);
      MakeJoystick("Stick", canvas.transform(), {{0.1f, 0.9f}, {0, 0}, {200, 200}});
      // Widgets a finger could work, each lying under one that would take the press instead.
      MakeButton("UnderButton", canvas.transform(), {{0.9f, 0.1f}, {0, 0}, {100, 100}}, "",
                 [this] { ++clicks; });
      MakeButton("OverButton", canvas.transform(), {{0.9f, 0.1f}, {0, 0}, {200, 200}}, "",
                 [this] { ++coverClicks; });
      MakeButton("UnderSlider", canvas.transform(), {{0.9f, 0.5f}, {0, 0}, {100, 100}}, "",
                 [this] { ++clicks; });
      MakeSlider("OverSlider", canvas.transform(), {{0.9f, 0.5f}, {0, 0}, {300, 300}}, 0, 1, 0,
                 colors::kAccent, true);

      // The drag works through the pointer, so the turntable needs a camera looking at it and a
      // collider to be hit.
      engine::GameObject& camera = scene().CreateObject("Camera");
      camera.transform().SetPosition({0, 0, -10});
      camera.AddComponent<engine::Camera>();
      engine::GameObject& turntable = scene().CreateObject("Turntable");
      turntable.AddComponent<engine::BoxCollider>().size = {4, 4, 4};
      counter = &turntable.AddComponent<DragCounter>();
      cues = &scene().CreateObject("Speaker").AddComponent<engine::AudioSource>();
    });
    scene().LoadNow("Panel");
    Step();
  }
  json Ask(std::string_view line) { return json::parse(driver.Handle(line)); }

  AutomationDriver driver{runtime(), 1.0f / 60};
  int clicks = 0;
  int coverClicks = 0;
  // Both pointers are set while the scene is built and point at components the scene owns, so they
  // hold for as long as Panel stays loaded. Their null initialisers run before the constructor
  // body and so cannot wipe what LoadNow stored.
  DragCounter* counter = nullptr;
  engine::AudioSource* cues = nullptr;
};

TEST_F(AutomationControlsTest, TapsPressButtonsAsAFingerAndSayWhatCoversThem) {
  // Without a phase the tap is a whole press and release, hence one click. Sent as two phases, the
  // click comes with the release: the count stays 1 after down and becomes 2 after up.
  EXPECT_EQ(Ask(R"({"cmd":"tap","path":"Menu/Play"})")["ok"], true);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Ask(R"({"cmd":"tap","path":"Menu/Play","phase":"down"})")["ok"], true);
  EXPECT_EQ(clicks, 1) << "a press alone does not click";
  EXPECT_EQ(Ask(R"({"cmd":"tap","path":"Menu/Play","phase":"up"})")["ok"], true);
  EXPECT_EQ(clicks, 2);

  const json covered = Ask(R"({"cmd":"tap","path":"Menu/Covered"})");
  EXPECT_EQ(covered["ok"], false);
  EXPECT_THAT(covered["error"].get<std::string>(), HasSubstr("covered by \"Menu/Cover\""));
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Ask(R"({"cmd":"tap","path":"Menu/Play","phase":"sideways"})")["ok"], false);
}

// A refused tap changes nothing: the control that covers the widget is neither pressed nor moved.
TEST_F(AutomationControlsTest, ARefusedTapLeavesTheCoveringControlAsItWas) {
  // Both phases are tried because a lone down has no release after it: if it reached the cover,
  // that control would stay held.
  for (const char* phase : {"tap", "down"}) {
    for (const char* covered : {"Menu/UnderButton", "Menu/UnderSlider"}) {
      SCOPED_TRACE(std::string(phase) + " " + covered);
      const json answer = Ask(json{{"cmd", "tap"}, {"path", covered}, {"phase", phase}}.dump());
      EXPECT_EQ(answer["ok"], false);
      EXPECT_THAT(answer.value("error", ""), HasSubstr("covered by \"Menu/Over"));
      // Runs a frame after each refusal, so that any pointer input queued by mistake would take
      // effect before the checks below.
      Step();
    }
  }
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(coverClicks, 0);
  // The slider starts at 0 and the covered button lies under its middle, so a press let through
  // would have moved the value.
  EXPECT_EQ(scene().FindPath("Menu/OverSlider")->GetComponent<engine::Slider>()->value(), 0);
  for (const char* cover : {"Menu/OverButton", "Menu/OverSlider"})
    EXPECT_FALSE(scene().FindPath(cover)->GetComponent<engine::Control>()->held()) << cover;
}

TEST_F(AutomationControlsTest, SlidersJoysticksAndKeysAreSetAsAPlayerWould) {
  EXPECT_EQ(Ask(R"({"cmd":"slider","path":"Menu/Volume","value":0.25})")["value"], 0.25);
  EXPECT_EQ(Ask(R"({"cmd":"find","path":"Menu/Volume"})")["value"], 0.25);
  EXPECT_THAT(Ask(R"({"cmd":"slider","path":"Menu/Gauge","value":0.5})").value("error", ""),
              HasSubstr("cannot be dragged"));
  EXPECT_THAT(Ask(R"({"cmd":"slider","path":"Menu/Play","value":0.5})").value("error", ""),
              HasSubstr("no slider"));

  // The axes are limited one by one: 2 becomes 1 while -0.5 stays, giving a vector longer than 1
  // that is not scaled back to the rim.
  EXPECT_EQ(Ask(R"({"cmd":"joystick","x":2,"y":-0.5})")["direction"], json::array({1.0, -0.5}));
  EXPECT_EQ(Ask(R"({"cmd":"joystick","x":"left","y":0})")["ok"], false);

  EXPECT_EQ(Ask(R"({"cmd":"key","key":"escape","down":true})")["ok"], true);
  // The key is looked up after a frame has run, both for the press and for the release.
  Step();
  EXPECT_TRUE(runtime().input().IsKeyHeld(engine::Key::Escape));
  Ask(R"({"cmd":"key","key":"escape","down":false})");
  Step();
  EXPECT_FALSE(runtime().input().IsKeyHeld(engine::Key::Escape));
  EXPECT_THAT(Ask(R"({"cmd":"key","key":"hyperspace"})").value("error", ""), HasSubstr("unknown key"));
}

TEST_F(AutomationControlsTest, DragsA3DObjectSidewaysFrameByFrame) {
  const json dragged = Ask(R"({"cmd":"drag","name":"Turntable","dx":120,"frames":6})");
  ASSERT_EQ(dragged["ok"], true) << dragged.dump();
  // A lower bound, since the frames of the press and the release may add to the six asked for.
  EXPECT_GE(counter->drags, 6);
  const int afterRelease = counter->drags;
  Step(3);
  EXPECT_EQ(counter->drags, afterRelease) << "no drag once the pointer lifted";
  EXPECT_EQ(Ask(R"({"cmd":"drag","name":"Turntable"})")["ok"], false) << "dx is required";
}

TEST_F(AutomationControlsTest, SoundsAndLinksAreTakenSinceTheLastRequest) {
  const auto clip = std::make_shared<engine::AudioClip>("ding", std::vector<int16_t>(100, 0), 1000);
  cues->PlayOneShot(clip);
  // The same clip twice must give two entries: the list holds one name per play and does not merge
  // repeats.
  cues->PlayOneShot(clip);
  EXPECT_EQ(Ask(R"({"cmd":"sounds"})")["cues"], json::array({"ding", "ding"}));
  EXPECT_TRUE(Ask(R"({"cmd":"sounds"})")["cues"].empty());

  runtime().application().OpenUrl("https://example.com/a");
  EXPECT_EQ(Ask(R"({"cmd":"urls"})")["urls"], json::array({"https://example.com/a"}));
  EXPECT_TRUE(Ask(R"({"cmd":"urls"})")["urls"].empty());
}

}  // namespace
}  // namespace app
