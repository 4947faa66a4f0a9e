#include "app/session/widget_finder.h"

namespace app {

engine::GameObject* WidgetFinder::FindObject(engine::Runtime& runtime, std::string_view name) {
  engine::Scene& scene = runtime.scene();
  // Destroying, activating or reparenting an object moves the version, so a kept pointer is never
  // one to an object gone at the end of a frame.
  if (&scene != scene_ || scene.hierarchyVersion() != version_) {
    for (Found& found : found_) found.current = false;
    scene_ = &scene;
    version_ = scene.hierarchyVersion();
  }
  for (Found& found : found_) {
    if (found.name != name) continue;
    if (!found.current) found = {found.name, scene.Find(name), true};
    return found.object;
  }
  found_.push_back({std::string(name), scene.Find(name), true});
  return found_.back().object;
}

}  // namespace app
