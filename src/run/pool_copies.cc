/*
 * Creates pool copies switched off and later hands out a random inactive one, so the active flag
 * is the only record of use. The caller must activate a copy before asking again, or the same one
 * may be drawn twice.
 */
#include "run/pool_copies.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/core/scene.h"

namespace game {

engine::GameObject& MakePooledCopy(const engine::ObjectTemplate& objectTemplate, engine::Transform* parent) {
  engine::GameObject& copy = engine::Instantiate(objectTemplate);
  copy.transform().SetParent(parent, true);
  copy.SetActive(false);
  return copy;
}

engine::GameObject* PickRandomFreeCopy(const std::vector<engine::GameObject*>& copies, int& randomX) {
  const bool anyFree = std::any_of(copies.begin(), copies.end(),
                                   [](const engine::GameObject* copy) { return !copy->activeInHierarchy(); });
  // Checked first, because the redraw loop ends only on an inactive copy.
  if (!anyFree) return nullptr;
  for (;;) {
    randomX = engine::Random::Range(0, static_cast<int>(copies.size()));
    if (!copies[randomX]->activeInHierarchy()) return copies[randomX];
  }
}

}  // namespace game
