/*
 * Checks the order in which a scene runs its components' moments: create, start, physics step,
 * frame and after-frame. Recorders write "<label>.<moment>" lines into one shared journal, while
 * Hook components act in the middle of a frame to create, switch or destroy objects. A typical
 * test builds its scene through LoadScene, clears the journal of lines it does not study, runs
 * frames of a chosen length and compares the whole journal, so that an extra or misplaced call
 * fails it. Frame length matters: a physics step takes 0.02 s, and shorter frames add up until one
 * is due.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "support/moment_recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::MomentRecorder;

// Runs a callback at one moment, so a test can act in the middle of a frame.
class Hook : public Component {
 public:
  std::function<void()> onFrame;
  std::function<void()> onStart;
  // Calling an empty std::function throws, so a hook without this callback has to skip it.
  void OnStart() override {
    if (onStart) onStart();
  }
  void OnFrame() override {
    if (onFrame) onFrame();
  }
};

class FrameOrderTest : public ::testing::Test {
 protected:
  // The label names both the object and its journal lines, so Find and the journal use the same
  // word.
  MomentRecorder& Record(std::string label, Transform* parent = nullptr) {
    return scene.CreateObject(label, parent).AddComponent<MomentRecorder>(journal, label);
  }
  MomentRecorder& RecordRanked(std::string label, int rank) {
    return scene.CreateObject(label).AddComponent<MomentRecorder>(journal, label, rank);
  }
  // The builder has run by the time this returns, so pointers it stores in a test's locals can be
  // used straight after.
  void LoadScene(std::function<void()> build) {
    scene.RegisterScene("Test", std::move(build));
    ASSERT_TRUE(scene.LoadNow("Test"));
  }

  Scene scene;
  std::vector<std::string> journal;
};

TEST_F(FrameOrderTest, SceneLoadCreatesEverythingBeforeTheFirstFrameRunsMomentsInOrder) {
  LoadScene([&] {
    Record("a");
    Record("b");
  });
  EXPECT_THAT(journal, ElementsAre("a.create", "b.create"));
  journal.clear();

  // 0.02 s is exactly one physics step, so each recorder gets one step line.
  scene.Frame(0.02f);
  EXPECT_THAT(journal, ElementsAre("a.start", "b.start", "a.step", "b.step", "a.frame", "b.frame", "a.after",
                                   "b.after"));
}

// One frame of one physics step: the starts of those starting, then each moment over the order.
std::vector<std::string> FrameOf(const std::vector<std::string>& order,
                                 const std::vector<std::string>& starting = {}) {
  std::vector<std::string> journal;
  for (const std::string& label : starting) journal.push_back(label + ".start");
  // The moment is the outer loop, so the whole order gets its step before the first frame call.
  // For {a, b} that gives a.step, b.step, a.frame, b.frame, a.after, b.after.
  for (const char* moment : {"step", "frame", "after"})
    for (const std::string& label : order) journal.push_back(label + "." + moment);
  return journal;
}

TEST_F(FrameOrderTest, EveryMomentRunsByRankThenByCreation) {
  LoadScene([&] {
    Record("hub");
    RecordRanked("late", 1);
    RecordRanked("early", -1);
    Record("road");
    RecordRanked("earlier", -2);
    RecordRanked("early2", -1);
  });
  const std::vector<std::string> order = {"earlier", "early", "early2", "hub", "road", "late"};
  // The load sorts creation too: "hub" was built first, yet ranks -2 and -1 are created ahead of
  // it, and the two at -1 keep the order they were built in.
  EXPECT_EQ(journal, std::vector<std::string>({"earlier.create", "early.create", "early2.create",
                                               "hub.create", "road.create", "late.create"}));
  journal.clear();
  scene.Frame(0.02f);
  EXPECT_EQ(journal, FrameOf(order, order));
  journal.clear();
  scene.Frame(0.02f);
  EXPECT_EQ(journal, FrameOf(order));
}

// The road creates the craft while it is being created itself, after the hub, and the craft still
// runs before the hub.
TEST_F(FrameOrderTest, AnEarlierRankCreatedByAnotherComponentsCreationRunsFirst) {
  class Spawner : public Component {
   public:
    std::function<void()> onCreate;
    void OnCreate() override { onCreate(); }
  };
  LoadScene([&] {
    Record("hub");
    // The callback can be set after AddComponent because the load holds OnCreate back until the
    // builder has returned.
    scene.CreateObject("road").AddComponent<Spawner>().onCreate = [&] { RecordRanked("craft", -1); };
  });
  // The craft comes second here because it did not exist until the road's creation ran; its rank
  // counts from the starts on.
  EXPECT_THAT(journal, ElementsAre("hub.create", "craft.create"));
  journal.clear();
  scene.Frame(0.02f);
  EXPECT_EQ(journal, FrameOf({"craft", "hub"}, {"craft", "hub"}));
}

TEST_F(FrameOrderTest, AnEarlierRankAddedMidFrameLeavesThatFramesOrderWholeAndRunsFirstFromTheNext) {
  LoadScene([&] {
    Record("a");
    Hook& hook = scene.CreateObject("spawner").AddComponent<Hook>();
    hook.onFrame = [&] {
      // The first frame starts the hook, so the addition falls in the second, the one whose
      // journal is read.
      if (Time::frameCount() == 2) RecordRanked("early", -1);
    };
    Record("b");
  });
  scene.Frame(0.02f);
  journal.clear();
  scene.Frame(0.02f);
  // The new component is created at once, between a and b, but gets no start, step, frame or
  // after-frame in this frame.
  EXPECT_THAT(journal,
              ElementsAre("a.step", "b.step", "a.frame", "early.create", "b.frame", "a.after", "b.after"));
  journal.clear();
  scene.Frame(0.02f);
  EXPECT_EQ(journal, FrameOf({"early", "a", "b"}, {"early"}));
}

// A switch made in the middle of a moment takes effect where a walk over every component in order
// would meet it: a component after the one switching it runs in that pass, one before it from the
// next pass on.
struct SwitchCase {
  const char* name;
  std::vector<std::pair<std::string, bool>> switches;  // made by "hub" in its frame, in this order
  std::vector<std::string> frame;                      // the frame moment's pass
  std::vector<std::string> after;                      // the after-frame pass that follows
};

class MidMomentSwitchTest : public FrameOrderTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(MidMomentSwitchTest, TakesEffectWhereAWalkInOrderWouldMeetIt) {
  const SwitchCase& c = GetParam();
  // The walking order is before, off-before, hub, after, off-after, as they are created below; the
  // cases are to be read against it.
  std::map<std::string, GameObject*> objects;
  bool switching = false;
  LoadScene([&] {
    objects["before"] = &Record("before").gameObject();
    objects["off-before"] = &Record("off-before").gameObject();
    Hook& hook = scene.CreateObject("hub").AddComponent<Hook>();
    hook.onFrame = [&] {
      // The first frame is there only to start everything; the switches wait for the measured one.
      if (!switching) return;
      for (const auto& [name, active] : c.switches) objects.at(name)->SetActive(active);
    };
    objects["after"] = &Record("after").gameObject();
    objects["off-after"] = &Record("off-after").gameObject();
  });
  // Frames too short for a physics step.
  scene.Frame(0.005f);  // everything starts
  // Switched off after they have started, so that switching them on again brings no start line
  // into the measured frame.
  objects["off-before"]->SetActive(false);
  objects["off-after"]->SetActive(false);
  journal.clear();
  switching = true;
  scene.Frame(0.005f);
  std::vector<std::string> expected;
  for (const std::string& label : c.frame) expected.push_back(label + ".frame");
  for (const std::string& label : c.after) expected.push_back(label + ".after");
  EXPECT_EQ(journal, expected) << c.name;
}

// When the hub switches "off-before" on, the frame pass is already past its place, so it is
// missing there and runs in the after pass. "off-after" still lies ahead and runs in both.
// Switching off and on again leaves neither a gap nor a second call.
INSTANTIATE_TEST_SUITE_P(
    Switches, MidMomentSwitchTest,
    ::testing::Values(SwitchCase{"nothing switched", {}, {"before", "after"}, {"before", "after"}},
                      SwitchCase{"a later one switched off", {{"after", false}}, {"before"}, {"before"}},
                      SwitchCase{"a later one switched on",
                                 {{"off-after", true}},
                                 {"before", "after", "off-after"},
                                 {"before", "after", "off-after"}},
                      SwitchCase{"an earlier one switched on",
                                 {{"off-before", true}},
                                 {"before", "after"},
                                 {"before", "off-before", "after"}},
                      SwitchCase{"an earlier one switched off and on",
                                 {{"before", false}, {"before", true}},
                                 {"before", "after"},
                                 {"before", "after"}},
                      SwitchCase{"a later one switched off and on",
                                 {{"after", false}, {"after", true}},
                                 {"before", "after"},
                                 {"before", "after"}},
                      SwitchCase{"a later one switched on and off",
                                 {{"off-after", true}, {"off-after", false}},
                                 {"before", "after"},
                                 {"before", "after"}}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) {
      // Test names may hold only letters, digits and underscores, so "nothing switched" becomes
      // "nothing_switched". The cast is needed because isalnum is undefined for negative char
      // values.
      std::string name = info.param.name;
      std::replace_if(
          name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); },
          '_');
      return name;
    });

struct StepCase {
  float frameTime;
  int frames;
  std::vector<int> stepsPerFrame;  // for the first frames
  int totalSteps;
};

class PhysicsStepsTest : public FrameOrderTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsStepsTest, FrameTimeFillsFixedSteps) {
  const StepCase& c = GetParam();
  LoadScene([&] { Record("a"); });
  std::vector<int> perFrame;
  int total = 0;
  for (int i = 0; i < c.frames; ++i) {
    journal.clear();
    scene.Frame(c.frameTime);
    const int steps = static_cast<int>(std::count(journal.begin(), journal.end(), "a.step"));
    perFrame.push_back(steps);
    total += steps;
  }
  perFrame.resize(c.stepsPerFrame.size());
  EXPECT_EQ(perFrame, c.stepsPerFrame);
  EXPECT_EQ(total, c.totalSteps);
}

// At 1/60 s the first frame falls short of 0.02 and runs no step; the second has 0.0333, runs one
// and carries 0.0133 over. The carry shrinks by 0.0033 a frame until the sixth uses it up, and the
// seventh falls short again. At 0.05 s a carry of 0.01 turns 2 steps into 3 in every second frame.
INSTANTIATE_TEST_SUITE_P(FrameTimes, PhysicsStepsTest,
                         ::testing::Values(StepCase{0.02f, 50, {1, 1, 1}, 50},
                                           StepCase{1.0f / 60, 60, {0, 1, 1, 1, 1, 1, 0}, 50},
                                           StepCase{0.05f, 20, {2, 3, 2, 3}, 50},
                                           StepCase{0.1f, 10, {5, 5}, 50},
                                           // A long stall runs at most the steps of 1/3 s.
                                           StepCase{0.5f, 3, {16, 16, 16}, 48}));

// A stall that leaves more than a step over when its steps run out drops the rest, so the frames after
// it run their own steps and no burst.
TEST_F(FrameOrderTest, TimeLeftOverFromAStallIsDroppedNotRunLater) {
  LoadScene([&] { Record("a"); });
  std::vector<int> perFrame;
  // The first frame runs one step and carries 0.019 s. The stall counts as 1/3 s, making 0.352 s,
  // which holds 17 steps, yet 16 run and 0.032 s is left. Cut to one step's 0.02 s, that gives the
  // short frames 0.03 s and then 0.02 s, so one step each.
  for (const float frameTime : {0.039f, 0.5f, 0.01f, 0.01f}) {
    journal.clear();
    scene.Frame(frameTime);
    perFrame.push_back(static_cast<int>(std::count(journal.begin(), journal.end(), "a.step")));
  }
  EXPECT_EQ(perFrame, (std::vector<int>{1, 16, 1, 1}));
}

TEST_F(FrameOrderTest, ComponentCreatedDuringAFrameStartsOnTheNextFrame) {
  LoadScene([&] {
    Hook& hook = scene.CreateObject("spawner").AddComponent<Hook>();
    hook.onFrame = [&] {
      // The hook runs in the second frame as well, which must not add another recorder.
      if (Time::frameCount() == 1) Record("late");
    };
  });
  scene.Frame(0.02f);
  EXPECT_THAT(journal, ElementsAre("late.create"));
  journal.clear();
  scene.Frame(0.02f);
  EXPECT_THAT(journal, ElementsAre("late.start", "late.step", "late.frame", "late.after"));
}

TEST_F(FrameOrderTest, ComponentCreatedWhileStartingIsStartedInTheSamePass) {
  LoadScene([&] {
    Hook& hook = scene.CreateObject("spawner").AddComponent<Hook>();
    hook.onStart = [&] { Record("child"); };
  });
  // Too short for a physics step, so no step line is expected.
  scene.Frame(0.01f);
  EXPECT_THAT(journal, ElementsAre("child.create", "child.start", "child.frame", "child.after"));
}

// A component switched on while the starts run takes its place in their order: after the one that
// switched it on, it starts in the same pass; before it, in the next frame's.
TEST_F(FrameOrderTest, AComponentSwitchedOnDuringTheStartsStartsWhereItsTurnComes) {
  GameObject* early = nullptr;
  GameObject* late = nullptr;
  LoadScene([&] {
    early = &Record("early").gameObject();
    Hook& hook = scene.CreateObject("switcher").AddComponent<Hook>();
    hook.onStart = [&] {
      // A Hook writes nothing to the journal by itself, so the switcher marks its own place.
      journal.push_back("switcher.start");
      early->SetActive(true);
      late->SetActive(true);
    };
    // Set after the hook is made, but the lambda holds the pointer by reference and runs only in
    // the first frame.
    late = &Record("late").gameObject();
  });
  // Both have been created by the load but not started, so their start is still owed when they are
  // switched on.
  early->SetActive(false);
  late->SetActive(false);
  journal.clear();
  scene.Frame(0.005f);
  EXPECT_THAT(journal, ElementsAre("switcher.start", "late.start", "late.frame", "late.after"))
      << "the early one's turn had passed";
  journal.clear();
  scene.Frame(0.005f);
  EXPECT_THAT(journal, ElementsAre("early.start", "early.frame", "late.frame", "early.after", "late.after"));
}

TEST_F(FrameOrderTest, InactiveObjectIsCreatedWhenFirstActivatedAndStartedNextFrame) {
  GameObject* pooled = nullptr;
  LoadScene([&] {
    GameObject& parent = scene.CreateObject("pool");
    Record("copy", &parent.transform());
    // Switched off while the builder runs, so the load does not create the child; that waits for
    // the first activation.
    parent.SetActive(false);
    pooled = &parent;
  });
  scene.Frame(0.02f);
  EXPECT_TRUE(journal.empty());

  pooled->SetActive(true);
  // Activation creates the child at once, without a frame; its start waits for the next one.
  EXPECT_THAT(journal, ElementsAre("copy.create"));
  pooled->SetActive(false);
  pooled->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("copy.create")) << "created only once";
  journal.clear();
  scene.Frame(0.01f);
  EXPECT_THAT(journal, ElementsAre("copy.start", "copy.frame", "copy.after"));
}

TEST_F(FrameOrderTest, InstantiateCreatesTheCopyAtOnceWithItsFieldsWired) {
  LoadScene([] {});
  ObjectTemplate gate{"gate", "Finish", [&](Transform* parent) -> GameObject& {
                        GameObject& root = scene.CreateObject("gate", parent);
                        root.SetTag("Finish");
                        Record("post", &root.transform());
                        return root;
                      }};
  // glm::quat takes w first, so this is the identity rotation.
  GameObject& copy = scene.Instantiate(gate, {0, 0, 140}, glm::quat(1, 0, 0, 0));
  EXPECT_THAT(journal, ElementsAre("post.create"));
  EXPECT_EQ(copy.transform().position(), glm::vec3(0, 0, 140));
  EXPECT_EQ(scene.FindWithTag("Finish"), &copy);
}

TEST_F(FrameOrderTest, DestroyedObjectGetsNoMoreMomentsAndGoesAtTheEndOfTheFrame) {
  MomentRecorder* doomed = nullptr;
  LoadScene([&] {
    doomed = &Record("doomed");
    Record("child", &doomed->transform());
    Hook& hook = scene.CreateObject("killer").AddComponent<Hook>();
    hook.onFrame = [&] {
      if (Time::frameCount() == 2) {
        // The killer comes last in the order, so doomed and child have already had their frame
        // call when they are marked, and lose only the after-frame.
        scene.Destroy(doomed->gameObject());
        EXPECT_EQ(scene.Find("doomed"), nullptr) << "a marked object is no longer found";
      }
    };
  });
  scene.Frame(0.02f);
  const size_t before = scene.objectCount();
  journal.clear();
  scene.Frame(0.02f);
  EXPECT_THAT(journal, ElementsAre("doomed.step", "child.step", "doomed.frame", "child.frame"))
      << "no after-frame once marked";
  // The child goes with its parent, which makes two.
  EXPECT_EQ(scene.objectCount(), before - 2);
}

TEST_F(FrameOrderTest, SceneLoadHappensAtTheEndOfTheFrameAndKeepsSurvivors) {
  scene.RegisterScene("Menu", [&] {
    Record("menu");
    GameObject& ads = scene.CreateObject("ads");
    scene.DontDestroyOnLoad(ads);
  });
  scene.RegisterScene("Game", [&] { Record("game"); });
  ASSERT_TRUE(scene.LoadNow("Menu"));
  journal.clear();

  // The request is only noted; the active scene changes at the end of the frame, after the old
  // scene's last moment.
  scene.RequestLoad("Game");
  EXPECT_EQ(scene.activeSceneName(), "Menu");
  scene.Frame(0.02f);
  EXPECT_THAT(journal, ElementsAre("menu.start", "menu.step", "menu.frame", "menu.after", "game.create"));
  EXPECT_EQ(scene.activeSceneName(), "Game");
  EXPECT_EQ(scene.FindPath("menu"), nullptr);
  EXPECT_NE(scene.Find("ads"), nullptr);
}

TEST_F(FrameOrderTest, UnknownSceneIsLoggedAndTheCurrentSceneStays) {
  LoadScene([&] { Record("a"); });
  Log::ClearCaptured();
  scene.RequestLoad("Nowhere");
  scene.Frame(0.02f);
  EXPECT_EQ(scene.activeSceneName(), "Test");
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(Log::Captured()[0].level, LogLevel::Error);
  EXPECT_THAT(Log::Captured()[0].text, ::testing::HasSubstr("Nowhere"));
}

TEST_F(FrameOrderTest, DisabledComponentIsSkippedAndStartsWhenEnabled) {
  MomentRecorder* recorder = nullptr;
  LoadScene([&] { recorder = &Record("a"); });
  // The load has created the component, but no frame has run yet, so its start is still owed once
  // it is enabled.
  recorder->SetEnabled(false);
  journal.clear();
  scene.Frame(0.01f);
  EXPECT_TRUE(journal.empty());
  recorder->SetEnabled(true);
  scene.Frame(0.01f);
  EXPECT_THAT(journal, ElementsAre("a.start", "a.step", "a.frame", "a.after"))
      << "the disabled frame's time still counts towards the next physics step";
}

}  // namespace
}  // namespace engine
