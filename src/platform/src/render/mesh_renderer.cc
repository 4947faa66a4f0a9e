/*
 * Gathers the mesh renderers of a transform and its descendants, depth first with a parent ahead
 * of its children, without checking whether they are enabled.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace engine {
namespace {

void Collect(const Transform& node, std::vector<MeshRenderer*>& into) {
  if (auto* renderer = node.gameObject().GetComponent<MeshRenderer>()) into.push_back(renderer);
  for (const Transform* child : node.children()) Collect(*child, into);
}

}  // namespace

std::vector<MeshRenderer*> MeshRenderersUnder(const Transform& root) {
  std::vector<MeshRenderer*> found;
  Collect(root, found);
  return found;
}

}  // namespace engine
