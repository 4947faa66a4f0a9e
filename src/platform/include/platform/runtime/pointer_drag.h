// Delivers the "dragged by the pointer" moment: a press that no widget takes picks the 3D object
// under it by a ray from the current camera, and every frame while the pointer stays down that
// object's components get OnDrag() — the menu's turntable spins this way.
#pragma once

namespace engine {

class GameObject;
class Input;
class PhysicsWorld;
class UiSystem;

class PointerDrag {
 public:
  // Step 1 of the frame, after the UI has had the pointer events.
  void Update(const Input& input, UiSystem& ui, const PhysicsWorld& physics);
  GameObject* dragged() const { return dragged_; }
  // Called as objects are deleted, so the dragged one is never held past its end.
  void Forget(const GameObject& object) {
    if (&object == dragged_) dragged_ = nullptr;
  }

 private:
  GameObject* PickAt(const Input& input, UiSystem& ui, const PhysicsWorld& physics) const;

  GameObject* dragged_ = nullptr;
};

}  // namespace engine
