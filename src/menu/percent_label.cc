/*
 * Polls the slider each frame and rewrites the label only when the rounded percentage changes.
 */
#include "menu/percent_label.h"

#include <cassert>
#include <cmath>

#include "platform/core/number_text.h"
#include "platform/core/wiring.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace game {

void PercentLabel::OnFrame() {
  assert(engine::AllSet(slider, label) && "PercentLabel: give it the slider and the label");
  // Rounds to the nearest whole number, so 0.804 gives 80; shown_ starts at -1, so even 0% gets
  // written.
  const long long percent = std::lround(slider->normalizedValue() * 100);
  if (percent == shown_) return;
  shown_ = percent;
  label->SetText(engine::ShortText().AppendInt(percent).Append("%"));
}

}  // namespace game
