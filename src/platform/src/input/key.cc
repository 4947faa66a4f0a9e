/*
 * Maps keys to their text names and back through one table indexed by the key's numeric value; a
 * name must match exactly, and an unknown one gives no key.
 */
#include "platform/input/key.h"

#include <iterator>

namespace engine {
namespace {

constexpr std::string_view kNames[] = {
    "escape", "enter", "space",      "tab",         "backspace", "left",       "right", "up",
    "down",   "w",     "a",          "s",           "d",         "q",          "e",     "c",
    "p",      "r",     "left_shift", "right_shift", "left_ctrl", "right_ctrl",
};
// Only the count is checked; the order has to be kept by hand.
static_assert(std::size(kNames) == kKeyCount, "give every key its name, in the order of Key");

}  // namespace

std::string_view KeyName(Key key) {
  return kNames[static_cast<size_t>(key)];
}

std::optional<Key> KeyFromName(std::string_view name) {
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (name == kNames[i]) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace engine
