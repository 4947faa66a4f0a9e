#include "platform/physics/physics_layers.h"

#include <cassert>

namespace engine {

PhysicsLayers::PhysicsLayers() {
  meets_.fill(kAllLayers);
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
  if (name.empty()) return -1;  // an unnamed layer has no name to be found by
  for (int layer = 0; layer < kCount; ++layer)
    if (names_[Index(layer)] == name) return layer;
  return -1;
}

void PhysicsLayers::SetMeets(int a, int b, bool meet) {
  if (meet) {
    meets_[Index(a)] |= Bit(b);
    meets_[Index(b)] |= Bit(a);
    return;
  }
  meets_[Index(a)] &= ~Bit(b);
  meets_[Index(b)] &= ~Bit(a);
}

}  // namespace engine
