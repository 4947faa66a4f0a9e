// Every number a label shows is written here, so the HUD, the results screen and the menus agree
// on one format and no text depends on the device's locale.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// A short label text built without touching the heap, so per-frame HUD updates stay allocation-free.
class ShortText {
 public:
  static constexpr size_t kCapacity = 48;

  ShortText() = default;
  ShortText(std::string_view text) { Append(text); }  // NOLINT: a literal is a fine ShortText

  ShortText& Append(std::string_view text);
  // Integers in plain decimal, no grouping.
  ShortText& AppendInt(long long value);
  // Rounded to one decimal, ties to even, shortest form: 12.5, 3, 0.
  ShortText& AppendOneDecimal(double value);
  // General form with up to 7 significant digits: 0.3, 34.2, 1350.
  ShortText& AppendFloat(float value);

  std::string_view view() const { return {chars_, length_}; }
  operator std::string_view() const { return view(); }  // NOLINT: used wherever a text is taken
  bool operator==(std::string_view other) const { return view() == other; }

 private:
  char chars_[kCapacity] = {};
  size_t length_ = 0;
};

ShortText IntText(long long value);
ShortText OneDecimalText(double value);
ShortText FloatText(float value);

// Money and scores: the float truncated toward zero (57.9 is 57), saturating at the int range.
int TruncateToInt(float value);

}  // namespace engine
