// What the pools share: a copy is free exactly when it is not active in the hierarchy, and a pool's
// copies hang under one parent that moves with the road.
#pragma once

#include <vector>

#include "platform/core/object_template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Makes an inactive copy of the template under parent, keeping the copy's world placement.
engine::GameObject& MakePooledCopy(const engine::ObjectTemplate& objectTemplate, engine::Transform* parent);

// Draws indices until one names a free copy, storing the last draw in randomX. Null when every copy
// is in use, where drawing would never end.
engine::GameObject* PickRandomFreeCopy(const std::vector<engine::GameObject*>& copies, int& randomX);

}  // namespace game
