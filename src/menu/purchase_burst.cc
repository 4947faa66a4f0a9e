#include "menu/purchase_burst.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace game {

void PurchaseBurst::Play(const engine::GameObject& over) {
  const auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  if (!canvas) return;
  // The pieces are placed from the burst's top-left corner in reference units.
  const engine::Rect self = engine::RectTransform::ScreenRectOf(gameObject());
  from_ = (engine::RectTransform::ScreenRectOf(over).center() - self.min()) / canvas->scaleFactor();
  elapsed_ = 0;
  for (engine::Image* piece : pieces) piece->gameObject().SetActive(true);
  Place(0);
}

void PurchaseBurst::OnFrame() {
  if (elapsed_ >= kSeconds) return;
  elapsed_ += engine::Time::deltaTime();
  if (elapsed_ < kSeconds) return Place(elapsed_ / kSeconds);
  for (engine::Image* piece : pieces) piece->gameObject().SetActive(false);
}

// Out fast and slowing, falling a little as they go, fading towards the end.
void PurchaseBurst::Place(float progress) {
  const float out = 1 - (1 - progress) * (1 - progress);
  const auto count = static_cast<float>(pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    const float angle = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / count;
    // Every other piece flies shorter, so the burst reads as a spray and not a ring.
    const float distance = reach * out * (i % 2 ? 0.65f : 1.0f);
    const glm::vec2 at = from_ + distance * glm::vec2(std::cos(angle), std::sin(angle)) +
                         glm::vec2(0, 90 * progress * progress);
    pieces[i]->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition = at;
    pieces[i]->color.w = std::min(1.0f, 2.5f * (1 - progress));
  }
}

}  // namespace game
