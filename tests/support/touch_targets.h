// What a thumb needs of the buttons on screen: each big enough to hit, and none lying over another,
// judged from the rectangles the UI laid out for the screen size it was told.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
class UiSystem;
}  // namespace engine

namespace testing_support {

// About what touch guidance asks of a target, in the CSS pixels of a phone's browser.
inline constexpr float kThumbPixels = 44;

// A line for each pressable button smaller than kThumbPixels either way and for each pair that
// overlaps, naming them; empty when the screen is fit for thumbs. `count` gets how many it checked.
std::vector<std::string> TouchTargetFaults(engine::Scene& scene, engine::UiSystem& ui, int& count);

}  // namespace testing_support
