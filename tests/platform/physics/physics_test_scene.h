// A scene stepped by a physics world, with unit boxes whose objects write every trigger entry they
// receive into one journal as "receiver>entering".
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"

namespace engine::testing {

class TriggerJournal : public Component {
 public:
  explicit TriggerJournal(std::vector<std::string>& journal) : journal_(journal) {}

  std::function<void(BoxCollider& other)> onEnter;

  void OnTriggerEnter(BoxCollider& other) override {
    journal_.push_back(gameObject().name() + ">" + other.gameObject().name());
    if (onEnter) onEnter(other);
  }

 private:
  std::vector<std::string>& journal_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  PhysicsTest() { scene.SetPhysics(&world); }

  GameObject& Object(const std::string& name, glm::vec3 localPosition, Transform* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, parent);
    object.transform().SetLocalPosition(localPosition);
    object.AddComponent<TriggerJournal>(journal);
    return object;
  }

  BoxCollider& Box(const std::string& name, glm::vec3 localPosition, Transform* parent = nullptr) {
    return Object(name, localPosition, parent).AddComponent<BoxCollider>();
  }

  // One frame holding one physics step; returns the entries it reported.
  std::vector<std::string> Step() {
    journal.clear();
    scene.Frame(kStep);
    return journal;
  }

  Scene scene;
  PhysicsWorld world;
  std::vector<std::string> journal;
};

}  // namespace engine::testing
