// A template is a named builder, not a copied object: Instantiate() runs the builder, so a copy's
// internal references are wired by the same code that built the first one.
#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

struct ObjectTemplate {
  std::string name;
  std::string tag;
  // Builds the object, with its subtree and components, as a child of parent (or at the root).
  std::function<GameObject&(Transform* parent)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
