// The base of every game and engine component. The scene calls a component at fixed moments; this
// header is the one place that states their order.
//
// One frame, in this order:
//   1. Input is sampled (by the program, before the scene's frame).
//   2. Starts: OnStart() on every enabled component active in the hierarchy and not started yet;
//      components created during this pass are started in it too, after the others.
//   3. Physics steps: the scaled frame time fills an accumulator; for each whole fixed step (0.02 s),
//      at most the steps that fit in 1/3 s, OnPhysicsStep() runs on every active, started component,
//      then the physics world moves bodies and reports trigger entries (OnTriggerEnter on both
//      sides, as PhysicsWorld::Step tells).
//   4. OnFrame() on every active, started component.
//   5. Timed sequences resume: those waiting for the next frame and those whose wait has run out.
//   6. OnAfterFrame() on every active, started component.
//   7. End of frame: marked objects are destroyed, a requested scene load happens, saved settings
//      commit.
// Within a moment components run by execution rank, lowest first, then in creation order. Almost
// every component has the default rank; a class takes another only where the game's rules need an
// order that creation does not give, such as a component that another reads every frame but that
// is created after it. The rank holds for every moment: creation, starts, physics steps, frames and
// after-frame updates. Trigger entries follow the physics world's own order, and timed sequences
// resume in the order they were started. A component switched on or off during a moment (starts
// included) takes effect where that order would meet it: after the component being called, it is
// called in the same pass; before it, from the next pass on. A moment calls only the components
// whose class overrides it, so a component pays nothing for the moments it ignores.
//
// Creation: loading a scene builds it, then OnCreate() runs on every component whose object is
// active in the hierarchy, before any OnStart(). A component on an inactive object gets OnCreate()
// when its object first becomes active in the hierarchy. Instantiate() runs OnCreate() at once on the
// active objects of the copy, and a component added outside any build gets it at once if active.
//
// State: a component keeps nothing in statics of its own. What must outlive its object or reach
// across the scene (a shared instance, a class's list of live components, a value that outlives
// scene loads) lives in the current engine::Context, through SharedInstance, InstanceList or a
// typed slot (Context::Get), so two games in one process never see each other's. Every moment runs
// with its runtime's context current.
#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/core/sequence.h"

namespace engine {

class BoxCollider;
class GameObject;
class Transform;

class Component {
 public:
  static constexpr int kDefaultExecutionRank = 0;

  // The moments run over every component each frame, as bits: a component is visited only at those
  // its class overrides.
  enum Moment : uint8_t { kPhysicsStep = 1, kFrame = 2, kAfterFrame = 4 };
  template <class T>
  static constexpr uint8_t MomentsOverriddenBy();

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return *transform_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy and not marked for destruction.
  bool isActiveAndEnabled() const;

  // Runs the sequence at once up to its first wait; it then resumes in step 5 of later frames. It
  // ends when it returns or when this component is destroyed; deactivation does not stop it.
  void StartSequence(Sequence sequence);
  void StopAllSequences();

  // The moments.
  virtual void OnCreate() {}
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnAfterFrame() {}
  virtual void OnTriggerEnter(BoxCollider& other) { (void)other; }
  virtual void OnDrag() {}

  // Engine hooks for components that mirror their state elsewhere (colliders in the physics world,
  // widgets in the pointer router): called when isActiveAndEnabled() turns true or false.
  virtual void OnActivated() {}
  virtual void OnDeactivated() {}

  bool created() const { return created_; }
  bool started() const { return started_; }
  uint64_t creationIndex() const { return creationIndex_; }
  int executionRank() const { return executionRank_; }
  uint8_t moments() const { return moments_; }
  // Started and still active and enabled: the moments visit it.
  bool running() const { return started_ && reportedActive_; }

 protected:
  // For a class whose every moment must come before (a lower rank) or after (a higher one) the
  // default-ranked components. Fixed for the component's life, so the order never shifts mid-run.
  explicit Component(int executionRank) : executionRank_(executionRank) {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* gameObject_ = nullptr;
  // Its object's, kept here as the moments reach it all the time.
  Transform* transform_ = nullptr;
  uint64_t creationIndex_ = 0;
  const int executionRank_ = kDefaultExecutionRank;
  uint8_t moments_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  // Whether OnActivated() was the last hook sent, so each change is reported once.
  bool reportedActive_ = false;
  // In the scene's list of components waiting for their start.
  bool queuedForStart_ = false;
};

// A class that does not override a moment names the base's own member, so the test is exact and costs
// nothing at run time.
template <class T>
constexpr uint8_t Component::MomentsOverriddenBy() {
  static_assert(std::is_base_of_v<Component, T>);
  using Moment = void (Component::*)();
  uint8_t moments = 0;
  if (!std::is_same_v<decltype(&T::OnPhysicsStep), Moment>) moments |= kPhysicsStep;
  if (!std::is_same_v<decltype(&T::OnFrame), Moment>) moments |= kFrame;
  if (!std::is_same_v<decltype(&T::OnAfterFrame), Moment>) moments |= kAfterFrame;
  return moments;
}

// The order of the moments: execution rank, then creation. Creation indices are unique, so a plain
// sort by it needs no buffer.
inline bool RunsBefore(const Component* a, const Component* b) {
  if (a->executionRank() != b->executionRank()) return a->executionRank() < b->executionRank();
  return a->creationIndex() < b->creationIndex();
}

}  // namespace engine
