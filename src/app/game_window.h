// The game's window and its GL context: resizable and aware of high-density screens, with OpenGL 3.3
// core where the desktop has it and OpenGL ES 3.0 otherwise, as phones have. It also owns SDL's video
// and gamepad subsystems, which live exactly as long as the window.
#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>
#include <memory>

namespace app {

class GameWindow {
 public:
  struct Settings {
    glm::ivec2 size{1280, 720};
    bool vsync = true;
  };

  // Null, after printing one line that says why, when there is no display or no usable GL context.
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

 private:
  GameWindow() = default;
  bool CreateContext(glm::ivec2 size);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool swapWaits_ = false;
};

}  // namespace app
