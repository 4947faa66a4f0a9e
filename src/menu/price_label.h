// Prices live on their buttons' labels, and a purchase charges what the player was shown: the
// label's text read back as a whole number.
#pragma once

#include <optional>

namespace engine {
class Label;
}

namespace game {

// The label's text as an integer; nothing when it holds anything else (a sign of a price that
// cannot be bought, or a number too large to be one).
std::optional<int> PriceOnLabel(const engine::Label& label);

}  // namespace game
