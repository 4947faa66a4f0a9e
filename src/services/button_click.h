// What every button of the game does the moment it is pressed: the click sound, and the "click"
// trigger on the button's own animation controller.
#pragma once

namespace engine {
class Animator;
}

namespace game {

// The animator may be null: a button that does not animate, or a handler that only closes something,
// still clicks.
void PlayClick(engine::Animator* animator);

}  // namespace game
