/*
 * Reads the price strictly: the number must run to the text's end, so "1500" gives 1500 while
 * "1500 $" or an empty label gives nothing.
 */
#include "menu/price_label.h"

#include <charconv>

#include "platform/ui/label.h"

namespace game {

std::optional<int> PriceOnLabel(const engine::Label& label) {
  const std::string& text = label.text();
  int price = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return price;
}

}  // namespace game
