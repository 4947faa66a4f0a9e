// The game's window and its GL context: resizable and aware of high-density screens, with OpenGL 3.3
// core where the desktop has it and OpenGL ES 3.0 otherwise, as phones have (or OpenGL ES 3.0 only,
// when asked for, to run the desktop build as a phone would draw). It also owns SDL's video
// and gamepad subsystems, which live exactly as long as the window.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/window/window_placement.h"

namespace engine {

class GameWindow {
 public:
  struct Settings {
    glm::ivec2 size{1280, 720};
    bool vsync = true;
    bool glesOnly = false;
  };
  // Smaller, and the HUD's texts are too small to read.
  static constexpr glm::ivec2 kMinimumSize{480, 270};

  // Null, after printing one line that says why, when there is no display or no usable GL context.
  // The window opens hidden, so it can be placed before it is first seen.
  static std::unique_ptr<GameWindow> Open(const Settings& settings);
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
  ~GameWindow();

  // In the units SDL reports mouse positions in.
  glm::ivec2 windowSize() const;
  // In pixels, which is what is drawn and what the UI lays out in; larger on a high-density screen.
  glm::ivec2 drawableSize() const;
  // Hidden or minimised: nothing to draw for.
  bool hidden() const;
  // Whether swapping waits for the display; when vsync was asked for and refused, the loop paces
  // itself to the display's refresh rate instead.
  bool swapWaits() const { return swapWaits_; }
  int refreshRate() const;

  void Swap() { SDL_GL_SwapWindow(window_); }

  // SDL's number for the window, which its window events carry.
  uint32_t id() const { return SDL_GetWindowID(window_); }
  void Show() { SDL_ShowWindow(window_); }
  // Square, four bytes a pixel (red, green, blue, alpha), rows top first.
  void SetIcon(int size, std::span<const uint8_t> rgba);
  // Fullscreen at the desktop's own resolution, and back to the window the player had.
  void ToggleFullscreen();

  WindowPlacement placement() const;
  // Puts the window where it was, as far as the displays it can show on now allow.
  void Place(const WindowPlacement& placement);
  bool minimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

 private:
  GameWindow() = default;
  bool CreateContext(glm::ivec2 size, bool glesOnly);
  std::vector<SDL_Rect> UsableDisplayAreas() const;
  void EnterFullscreen();

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool swapWaits_ = false;
  // The ordinary window the player had before going fullscreen, to come back to.
  std::optional<WindowPlacement> windowed_;
};

}  // namespace engine
