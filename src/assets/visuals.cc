/*
 * Attaches drawn parts and box volumes to scene objects. AddVisual and AddZone create a child
 * under the given parent, while AddVolume works on the object itself and also gives AddZone its
 * box.
 */
#include "assets/visuals.h"

#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"

namespace game::assets {

// The renderer keeps the mesh's address, so the mesh must outlive it; a temporary must not be
// passed.
engine::MeshRenderer& AddVisual(engine::GameObject& parent, std::string name, const engine::Mesh& mesh,
                                glm::vec4 color, glm::vec3 localPosition) {
  engine::GameObject& object = engine::Scene::Get().CreateObject(std::move(name), &parent.transform());
  object.transform().SetLocalPosition(localPosition);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = &mesh;
  renderer.color = color;
  return renderer;
}

engine::BoxCollider& AddVolume(engine::GameObject& object, glm::vec3 center, glm::vec3 size) {
  auto& collider = object.AddComponent<engine::BoxCollider>();
  collider.center = center;
  collider.size = size;
  return collider;
}

// The child's own position is not set here; `center` alone offsets the box.
engine::GameObject& AddZone(engine::GameObject& parent, std::string name, std::string tag, int layer,
                            glm::vec3 center, glm::vec3 size) {
  engine::GameObject& zone = engine::Scene::Get().CreateObject(std::move(name), &parent.transform());
  zone.SetTag(std::move(tag));
  zone.SetLayer(layer);
  AddVolume(zone, center, size);
  return zone;
}

}  // namespace game::assets
