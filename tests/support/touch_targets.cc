/*
 * Walks the object tree from each root, gathers the pressable buttons with their screen rectangles
 * in one list, then checks each for size and against those after it.
 */
#include "support/touch_targets.h"

#include <cstdio>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace testing_support {
namespace {

std::string Describe(const engine::GameObject& object, const engine::Rect& rect) {
  // Rounding is for print only: a button 43.6 wide reads as 44 here and is still reported as too
  // small.
  char size[48];
  std::snprintf(size, sizeof size, " (%.0fx%.0f at %.0f,%.0f)", rect.width, rect.height, rect.x, rect.y);
  return object.name() + size;
}

void CollectPressable(engine::Transform& at, engine::UiSystem& ui,
                      std::vector<std::pair<const engine::GameObject*, engine::Rect>>& found) {
  // Nothing below an inactive object is active in the hierarchy, so the whole branch is skipped.
  if (!at.gameObject().activeInHierarchy()) return;
  if (const auto* button = at.gameObject().GetComponent<engine::Button>(); button && ui.CanPress(*button))
    found.emplace_back(&at.gameObject(), engine::RectTransform::ScreenRectOf(at.gameObject()));
  for (engine::Transform* child : at.children()) CollectPressable(*child, ui, found);
}

}  // namespace

std::vector<std::string> TouchTargetFaults(engine::Scene& scene, engine::UiSystem& ui, int& count) {
  std::vector<std::pair<const engine::GameObject*, engine::Rect>> buttons;
  for (engine::GameObject* root : scene.Roots()) CollectPressable(root->transform(), ui, buttons);
  // Set whatever the checks find, so a caller can tell a fit screen from one without buttons.
  count = static_cast<int>(buttons.size());
  std::vector<std::string> faults;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const auto& [object, rect] = buttons[i];
    if (rect.width < kThumbPixels || rect.height < kThumbPixels)
      faults.push_back("too small for a thumb: " + Describe(*object, rect));
    // Starting at i + 1 reports a pair once and never a button against itself; three that all
    // overlap give three lines.
    for (size_t j = i + 1; j < buttons.size(); ++j)
      if (rect.Overlaps(buttons[j].second))
        faults.push_back("overlap: " + Describe(*object, rect) + " and " +
                         Describe(*buttons[j].first, buttons[j].second));
  }
  return faults;
}

}  // namespace testing_support
