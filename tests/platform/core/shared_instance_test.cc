/*
 * Checks two policies for a component with one shared instance: keep the first, or let the newest
 * take over. Each class passes itself to the SharedInstance template and so has its own Instance
 * pointer. OnCreate applies the policy, so Instance is already settled when AddComponent returns.
 */
#include "platform/core/shared_instance.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"

namespace engine {
namespace {

class KeepsFirst : public Component, public SharedInstance<KeepsFirst> {
 public:
  void OnCreate() override { KeepFirstInstance(); }
};

class NewestWins : public Component, public SharedInstance<NewestWins> {
 public:
  void OnCreate() override { TakeInstance(); }
};

TEST(SharedInstanceTest, FirstInstanceStaysAndTheNewcomersObjectIsRemoved) {
  Scene scene;
  KeepsFirst& first = scene.CreateObject("first").AddComponent<KeepsFirst>();
  KeepsFirst& second = scene.CreateObject("second").AddComponent<KeepsFirst>();
  EXPECT_EQ(KeepsFirst::Instance, &first);
  // The newcomer is marked destroyed at once, and a frame is run before the lookup by name must
  // miss it.
  EXPECT_TRUE(second.gameObject().destroyed());
  scene.Frame(0.02f);
  EXPECT_EQ(scene.Find("second"), nullptr);

  scene.Destroy(first.gameObject());
  scene.Frame(0.02f);
  EXPECT_EQ(KeepsFirst::Instance, nullptr) << "cleared when its object is destroyed";
  KeepsFirst& third = scene.CreateObject("third").AddComponent<KeepsFirst>();
  EXPECT_EQ(KeepsFirst::Instance, &third);
}

TEST(SharedInstanceTest, NewestInstanceWinsAndClearingOnlyForgetsItself) {
  Scene scene;
  NewestWins& older = scene.CreateObject("older").AddComponent<NewestWins>();
  NewestWins& newer = scene.CreateObject("newer").AddComponent<NewestWins>();
  EXPECT_EQ(NewestWins::Instance, &newer);
  // The older copy no longer owns the pointer, so its destruction must not clear what now refers
  // to the newer one.
  scene.Destroy(older.gameObject());
  scene.Frame(0.02f);
  EXPECT_EQ(NewestWins::Instance, &newer) << "destroying an older copy leaves the instance alone";
  scene.Destroy(newer.gameObject());
  scene.Frame(0.02f);
  EXPECT_EQ(NewestWins::Instance, nullptr);
}

}  // namespace
}  // namespace engine
