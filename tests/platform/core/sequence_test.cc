/*
 * Runs coroutine sequences in a real scene, one frame at a time, and checks the frame in which
 * each wait ends, what stops a sequence and whether its memory is reused. The fixture owns the
 * scene and steps it by a fixed frame time. Its waiter component starts one sequence per requested
 * wait and records the frame count on resuming, which the tests then compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/sequence_runner.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace engine {
namespace {

// Starts its sequences when first enabled and notes the frame in which each wait ended.
class Waiter : public Component {
 public:
  std::vector<float> waits;
  std::vector<std::pair<float, int64_t>> resumed;  // (wait, frame)

  void OnStart() override {
    for (float wait : waits) StartSequence(WaitThenNote(wait));
  }

 private:
  // `seconds` is taken by value so that the coroutine frame holds its own copy while suspended,
  // after the loop that started it has moved on.
  Sequence WaitThenNote(float seconds) {
    co_await WaitSeconds(seconds);
    resumed.emplace_back(seconds, Time::frameCount());
  }
};

class SequenceTest : public ::testing::Test {
 protected:
  Waiter& AddWaiter(std::vector<float> waits) {
    Waiter& waiter = scene.CreateObject("waiter").AddComponent<Waiter>();
    // Setting the waits after AddComponent is in time, because OnStart reads them only once the
    // first frame runs.
    waiter.waits = std::move(waits);
    return waiter;
  }
  void Run(int frames, float frameTime = 1.0f / 60) {
    for (int i = 0; i < frames; ++i) scene.Frame(frameTime);
  }
  Scene scene;
};

TEST_F(SequenceTest, WaitsResumeOnTheFirstFrameTheirTimeHasPassedAt60Fps) {
  // Started in frame 1: 0.2 s is 12 frames later, 0.3 s 18 frames, 1 s 60 frames.
  Waiter& waiter = AddWaiter({0.3f, 0.2f, 1.0f});
  Run(70);
  EXPECT_THAT(waiter.resumed,
              ::testing::UnorderedElementsAre(std::pair(0.2f, int64_t{13}), std::pair(0.3f, int64_t{19}),
                                              std::pair(1.0f, int64_t{61})));
  EXPECT_EQ(scene.sequences().running(), 0u);
}

// Three frames of 0.1 s add up to a shade under the float 0.3 s, and the wait still ends on the third.
TEST_F(SequenceTest, WaitsAbsorbTheRoundingOfSummedFrameTimes) {
  // Started in frame 1, the 0.3 s wait is due three frames later, in frame 4, and the 0.5 s wait
  // in frame 6.
  Waiter& waiter = AddWaiter({0.3f, 0.5f});
  Run(10, 0.1f);
  EXPECT_THAT(waiter.resumed,
              ::testing::UnorderedElementsAre(std::pair(0.3f, int64_t{4}), std::pair(0.5f, int64_t{6})));
}

TEST_F(SequenceTest, SequenceRunsAtOnceUpToItsFirstWaitAndStepsByFrames) {
  struct Stepper : Component {
    std::vector<std::string> notes;
    Sequence Steps() {
      notes.push_back("begin@" + std::to_string(Time::frameCount()));
      co_await NextFrame();
      notes.push_back("next@" + std::to_string(Time::frameCount()));
      co_await WaitSeconds(0);
      notes.push_back("zero@" + std::to_string(Time::frameCount()));
    }
    void OnFrame() override {
      // The test for exactly frame 2 starts the sequence once, although OnFrame runs again in
      // later frames.
      if (Time::frameCount() == 2) StartSequence(Steps());
    }
  };
  Stepper& stepper = scene.CreateObject("stepper").AddComponent<Stepper>();
  Run(6);
  // A wait begun while resuming never resumes in that same pass.
  EXPECT_THAT(stepper.notes, ::testing::ElementsAre("begin@2", "next@3", "zero@4"));
}

TEST_F(SequenceTest, SequenceEndsWithItsComponentButNotWithDeactivation) {
  Waiter& kept = AddWaiter({0.5f});
  Waiter& doomed = AddWaiter({0.5f});
  // Two frames leave both 0.5 s waits pending, as they are due 30 frames after frame 1; the 41
  // frames run below go well past that.
  Run(2);
  kept.gameObject().SetActive(false);
  scene.Destroy(doomed.gameObject());
  Run(1);
  EXPECT_EQ(scene.sequences().running(), 1u);
  Run(40);
  EXPECT_EQ(kept.resumed.size(), 1u) << "a sequence carries on while its object is inactive";
  EXPECT_EQ(GetSequencePoolStats().blocksInUse, 0u) << "every coroutine frame went back to the pool";
}

TEST_F(SequenceTest, WarmPoolServesNewSequencesWithoutTheHeap) {
  Waiter& waiter = AddWaiter({0.1f, 0.1f});
  Run(20);
  // Both 0.1 s waits ended about six frames after the start, so their blocks are free again by
  // now.
  const size_t allocated = GetSequencePoolStats().blocksAllocated;
  waiter.waits = {0.1f, 0.1f};
  // Called by hand since the component has already started; it needs two blocks, as many as the
  // first round used.
  waiter.OnStart();
  Run(20);
  EXPECT_EQ(GetSequencePoolStats().blocksAllocated, allocated);
}

TEST_F(SequenceTest, PausedClockStillMeasuresScaledTime) {
  Waiter& waiter = AddWaiter({0.2f});
  Run(1);
  Time::SetTimeScale(0);
  Run(30);
  EXPECT_TRUE(waiter.resumed.empty()) << "waits count scaled time";
  Time::SetTimeScale(1);
  // The 30 paused frames added nothing, so the whole 0.2 s, 12 frames at 1/60 s, is still to come.
  Run(12);
  EXPECT_EQ(waiter.resumed.size(), 1u);
}

}  // namespace
}  // namespace engine
