#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cassert>
#include <glm/geometric.hpp>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace engine {

PhysicsWorld::~PhysicsWorld() {
  // Members that outlive the world must not reach back into it.
  for (const Proxy& proxy : proxies_) proxy.collider->world_ = nullptr;
  for (Rigidbody* body : bodies_) body->world_ = nullptr;
}

void PhysicsWorld::Add(BoxCollider& collider) {
  collider.world_ = this;
  collider.joinId_ = nextJoinId_++;
  // Its box and its place in the sorted list come with the next step.
  proxies_.push_back({Bounds{}, &collider, collider.joinId_});
  bodiesStale_ = true;
}

void PhysicsWorld::Remove(BoxCollider& collider) {
  const auto proxy =
      std::find_if(proxies_.begin(), proxies_.end(), [&](const Proxy& p) { return p.collider == &collider; });
  assert(proxy != proxies_.end() && "a collider left a physics world it was not in");
  proxies_.erase(proxy);
  collider.world_ = nullptr;
  // Its overlaps are forgotten through its join number; a dispatch under way checks it in
  // JoinedAs(). Colliders are deleted only at the end of a frame, never while entries are out.
}

bool PhysicsWorld::JoinedAs(const BoxCollider& collider, uint64_t joinId) const {
  return collider.world_ == this && collider.joinId_ == joinId;
}

void PhysicsWorld::Add(Rigidbody& body) {
  body.world_ = this;
  bodies_.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
  // Erased in place rather than swapped out, so bodies keep moving in the order they joined.
  const auto found = std::find(bodies_.begin(), bodies_.end(), &body);
  assert(found != bodies_.end() && "a body left a physics world it was not in");
  bodies_.erase(found);
  body.world_ = nullptr;
}

void PhysicsWorld::Step(float fixedDeltaTime) {
  assert(fixedDeltaTime > 0 && "step the physics world by a positive time");
  for (Rigidbody* body : bodies_) body->Advance(fixedDeltaTime);
  RefreshBoxes();
  FindOverlaps();
  FindEntries();
  NoteStorageGrowth();
  Dispatch();
}

void PhysicsWorld::RefreshBoxes() {
  // Bodies are looked up only when the tree may have changed under a collider (a handler re-parents
  // objects, pools activate them), not for every pair the sweep meets.
  const uint64_t version =
      proxies_.empty() ? 0 : proxies_.front().collider->gameObject().scene().hierarchyVersion();
  if (bodiesStale_ || version != bodiesVersion_) {
    for (Proxy& proxy : proxies_) proxy.body = proxy.collider->gameObject().GetComponentInParent<Rigidbody>();
    bodiesVersion_ = version;
    bodiesStale_ = false;
  }
  for (Proxy& proxy : proxies_) {
    proxy.box = proxy.collider->worldBounds();
    const int layer = proxy.collider->gameObject().layer();
    proxy.layerBit = PhysicsLayers::Bit(layer);
    proxy.metBy = layers_.MetBy(layer);
  }
  for (size_t i = 1; i < proxies_.size(); ++i) {
    const Proxy moving = proxies_[i];
    size_t slot = i;
    for (; slot > 0 && proxies_[slot - 1].box.min.z > moving.box.min.z; --slot)
      proxies_[slot] = proxies_[slot - 1];
    proxies_[slot] = moving;
  }
}

void PhysicsWorld::FindOverlaps() {
  overlaps_.clear();
  for (size_t i = 0; i < proxies_.size(); ++i) {
    const Proxy& a = proxies_[i];
    for (size_t j = i + 1; j < proxies_.size() && proxies_[j].box.min.z < a.box.max.z; ++j) {
      const Proxy& b = proxies_[j];
      if (!Meet(a, b)) continue;
      if (a.joinId < b.joinId)
        overlaps_.push_back({a.joinId, b.joinId, a.collider, b.collider});
      else
        overlaps_.push_back({b.joinId, a.joinId, b.collider, a.collider});
    }
  }
  std::sort(overlaps_.begin(), overlaps_.end());
}

bool PhysicsWorld::Meet(const Proxy& a, const Proxy& b) const {
  if (!(a.metBy & b.layerBit) || !a.box.Overlaps(b.box)) return false;
  return !a.body || a.body != b.body;
}

void PhysicsWorld::FindEntries() {
  entries_.clear();
  auto previous = previousOverlaps_.begin();
  for (const Pair& pair : overlaps_) {
    while (previous != previousOverlaps_.end() && *previous < pair) ++previous;
    if (previous != previousOverlaps_.end() && previous->SameColliders(pair)) continue;
    entries_.push_back(pair);
  }
  std::swap(overlaps_, previousOverlaps_);
}

void PhysicsWorld::NoteStorageGrowth() {
  const size_t footprint = bodies_.capacity() + proxies_.capacity() + overlaps_.capacity() +
                           previousOverlaps_.capacity() + entries_.capacity();
  if (footprint == storageFootprint_) return;
  storageFootprint_ = footprint;
  ++storageGrowths_;
}

void PhysicsWorld::Dispatch() {
  for (size_t entry = 0; entry < entries_.size(); ++entry) {
    Notify(entry, true);
    Notify(entry, false);
  }
  entries_.clear();
}

void PhysicsWorld::Notify(size_t entry, bool toFirst) {
  // A side hears an entry while its own collider is in the world, whatever its partner's handler
  // did to the partner earlier in this dispatch: of three cars stacked on one spot, the third still
  // hears the two that already left, and all three leave the road. A side whose own collider has
  // gone hears nothing more. Both stay safe to touch: colliders are deleted only at frame's end.
  const Pair pair = entries_[entry];
  BoxCollider& self = toFirst ? *pair.first : *pair.second;
  BoxCollider& other = toFirst ? *pair.second : *pair.first;
  const uint64_t selfId = toFirst ? pair.firstId : pair.secondId;
  for (size_t index = 0;; ++index) {
    if (!JoinedAs(self, selfId)) return;
    const auto& components = self.gameObject().components();
    if (index >= components.size()) return;
    Component& component = *components[index];
    if (component.isActiveAndEnabled()) component.OnTriggerEnter(other);
  }
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask,
                           RaycastHit& hit) const {
  assert(glm::length(direction) > 0 && "give the ray a direction");
  const glm::vec3 unit = glm::normalize(direction);
  bool found = false;
  for (const Proxy& proxy : proxies_) {
    if ((layerMask & PhysicsLayers::Bit(proxy.collider->gameObject().layer())) == 0) continue;
    float distance = 0;
    if (!proxy.collider->worldBounds().IntersectRay(origin, unit, maxDistance, distance)) continue;
    if (found && distance >= hit.distance) continue;
    hit = {proxy.collider, origin + unit * distance, distance};
    found = true;
  }
  return found;
}

}  // namespace engine
