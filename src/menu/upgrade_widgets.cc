/*
 * Writes a level and price through a row's member pointers, so one method serves all three
 * attributes; the row's slider and labels must be set beforehand.
 */
#include "menu/upgrade_widgets.h"

#include "platform/core/number_text.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace game {

void UpgradeWidgets::ShowRow(const Row& row, float level, const char* scale, std::string_view price) {
  (this->*row.slider)->SetValue(level);
  (this->*row.rateText)->SetText(engine::FloatText(level).Append(scale));
  (this->*row.buyText)->SetText(price);
}

}  // namespace game
