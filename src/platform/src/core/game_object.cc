/*
 * Owns an object's components and keeps its active state in step with its ancestors. Changes to
 * the object's own flag or its parent go to the scene, while the refresh walks down the tree and
 * collects the components affected.
 */
#include "platform/core/game_object.h"

#include "platform/core/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t moments) {
  // The back pointers are set before the scene is told of the component, so it is registered
  // complete.
  component->gameObject_ = this;
  component->transform_ = &transform_;
  component->moments_ = moments;
  Component& attached = *component;
  components_.push_back(std::move(component));
  scene_.RegisterComponent(attached);
}

// Walks up to the root, putting each ancestor in front: "Root/Panel/Button".
std::string GameObject::Path() const {
  std::string path = name_;
  for (const Transform* node = transform_.parent(); node; node = node->parent())
    path = node->gameObject().name() + "/" + path;
  return path;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  scene_.ActivationChanged(*this);
}

void GameObject::OnParentChanged() {
  scene_.ActivationChanged(*this);
}

void GameObject::RefreshActiveInHierarchy(std::vector<Component*>& changed) {
  const Transform* parent = transform_.parent();
  const bool nowActive = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  // Children depend on this object only through this flag, so an unchanged one ends the walk for
  // the whole subtree.
  if (nowActive == activeInHierarchy_) return;
  activeInHierarchy_ = nowActive;
  for (const auto& component : components_) changed.push_back(component.get());
  // The flag above is already updated, as each child reads it from its parent.
  for (Transform* child : transform_.children()) child->gameObject().RefreshActiveInHierarchy(changed);
}

}  // namespace engine
