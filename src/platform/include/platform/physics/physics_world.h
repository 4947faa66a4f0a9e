// The game's physics: every fixed step moves the dynamic bodies and tells colliders that began to
// overlap, and between steps it answers the ray picks behind pointer drags on 3D objects. The program
// owns the one instance and hands it to the scene, which steps it after every OnPhysicsStep.
//
// Colliders and bodies belong to it while active and enabled. Overlaps are found by sweeping the
// world boxes along z, the road's axis, in a list kept sorted by insertion sort: boxes barely change
// order between steps, so sorting costs about one pass. A pair is an entry when it overlaps now and
// did not at the previous step. Pairs are named by the colliders' join numbers, and a collider gets a
// new number every time it joins, so one switched off and on again, even within a frame, enters what
// it overlaps afresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/scene.h"
#include "platform/core/service.h"
#include "platform/physics/bounds.h"
#include "platform/physics/physics_layers.h"

namespace engine {

class BoxCollider;
class Rigidbody;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  glm::vec3 point{0};
  float distance = 0;
};

class PhysicsWorld : public Service<PhysicsWorld>, public PhysicsStepper {
 public:
  PhysicsWorld() = default;
  ~PhysicsWorld() override;

  // Every layer meets every layer until the scene content says otherwise.
  PhysicsLayers& layers() { return layers_; }
  const PhysicsLayers& layers() const { return layers_; }

  // Moves the bodies, then sends each entry (A, B), in the order the colliders joined: every active
  // component on A's object gets OnTriggerEnter(B), then every one on B's object gets
  // OnTriggerEnter(A). Two colliders of one body, or on layers that do not meet, never pair.
  // Handlers may switch off, destroy, move or re-parent objects. Each side hears an entry while its
  // own collider is still in the world at its turn, whatever became of the other side earlier in
  // the dispatch; a collider that has left hears no more of this step's entries.
  void Step(float fixedDeltaTime) override;

  // The nearest collider box that a ray enters within maxDistance, among colliders whose layer's bit
  // is in layerMask. Boxes are taken as objects are placed now, so a pick between steps sees what the
  // player sees. Leaves hit alone when it returns false.
  bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask,
               RaycastHit& hit) const;

  size_t colliderCount() const { return proxies_.size(); }
  // Steps that found the world's storage grown since the step before. It stops rising once the
  // world has held its most colliders and pairs; from then on stepping allocates nothing.
  int storageGrowths() const { return storageGrowths_; }

 private:
  friend class BoxCollider;
  friend class Rigidbody;

  struct Proxy {
    Bounds box;
    BoxCollider* collider;
    uint64_t joinId;
    // Its layer's bit and the layers that meet it, as of the last step: the sweep tests those before
    // the boxes, as most neighbours along the road never meet.
    uint32_t layerBit = 0;
    uint32_t metBy = 0;
    // Its object's nearest body, as of the last change to the scene's tree.
    const Rigidbody* body = nullptr;
  };
  // Two overlapping colliders, the earlier joined first, with the join numbers they had then.
  struct Pair {
    uint64_t firstId;
    uint64_t secondId;
    BoxCollider* first;
    BoxCollider* second;

    bool operator<(const Pair& other) const {
      return firstId != other.firstId ? firstId < other.firstId : secondId < other.secondId;
    }
    bool SameColliders(const Pair& other) const {
      return firstId == other.firstId && secondId == other.secondId;
    }
  };

  void Add(BoxCollider& collider);
  void Remove(BoxCollider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);

  void RefreshBoxes();
  void FindOverlaps();
  bool Meet(const Proxy& a, const Proxy& b) const;
  void FindEntries();
  void NoteStorageGrowth();
  void Dispatch();
  void Notify(size_t entry, bool toFirst);
  bool JoinedAs(const BoxCollider& collider, uint64_t joinId) const;

  PhysicsLayers layers_;
  std::vector<Rigidbody*> bodies_;
  // Sorted by the boxes' near z as of the last step.
  std::vector<Proxy> proxies_;
  uint64_t nextJoinId_ = 1;
  // The scene's tree as the proxies' bodies were looked up in; a collider joining looks again.
  uint64_t bodiesVersion_ = 0;
  bool bodiesStale_ = true;
  // Sorted by join numbers.
  std::vector<Pair> overlaps_;
  std::vector<Pair> previousOverlaps_;
  std::vector<Pair> entries_;
  size_t storageFootprint_ = 0;
  int storageGrowths_ = 0;
};

}  // namespace engine
