// The game's icon, drawn in code at any size so that the repository holds no picture files: the jet
// flying low over a highway that runs to the horizon under a blue sky, on a rounded square. The
// window shows it, and the installed desktop entry carries it in every size a desktop asks for.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace game::assets {

// The sizes the installed icon comes in, in pixels a side; 192 and 512 are the two a phone's home
// screen takes from the web build's manifest.
inline constexpr std::array kGameIconSizes = {16, 24, 32, 48, 64, 128, 192, 256, 512};

// Rows top first, four bytes (red, green, blue, alpha) a pixel, size × size pixels; transparent
// around the rounded square.
std::vector<uint8_t> DrawGameIcon(int size);

}  // namespace game::assets
