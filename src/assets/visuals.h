// Short hands for the scenes' drawn parts and trigger volumes.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class BoxCollider;
class GameObject;
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace game::assets {

// A child object showing a mesh in one colour.
engine::MeshRenderer& AddVisual(engine::GameObject& parent, std::string name, const engine::Mesh& mesh,
                                glm::vec4 color, glm::vec3 localPosition = glm::vec3(0));
// A trigger volume on the object itself.
engine::BoxCollider& AddVolume(engine::GameObject& object, glm::vec3 center, glm::vec3 size);
// A child object carrying only a tagged trigger volume on a layer.
engine::GameObject& AddZone(engine::GameObject& parent, std::string name, std::string tag, int layer,
                            glm::vec3 center, glm::vec3 size);

}  // namespace game::assets
