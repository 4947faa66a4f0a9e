// Finds the widgets the desktop controls and the autopilot work, by their names in the running scene:
// the first active object of that name, as Scene::Find has it. A name is looked up again only after
// the scene's tree changed shape, so the few names asked for every frame cost no walk of the scene in
// a steady frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/runtime/runtime.h"

namespace app {

class WidgetFinder {
 public:
  // The widget of this kind on that object, if there is one.
  template <class W>
  W* Find(engine::Runtime& runtime, std::string_view name) {
    engine::GameObject* object = FindObject(runtime, name);
    return object ? object->GetComponent<W>() : nullptr;
  }

 private:
  struct Found {
    std::string name;
    engine::GameObject* object;
    bool current;
  };
  engine::GameObject* FindObject(engine::Runtime& runtime, std::string_view name);

  std::vector<Found> found_;
  uint64_t version_ = 0;
  const engine::Scene* scene_ = nullptr;
};

}  // namespace app
