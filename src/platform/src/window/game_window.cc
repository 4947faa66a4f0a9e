#include "platform/window/game_window.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "build_settings.h"
#include "platform/core/log.h"
#include "render/gl.h"

namespace engine {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

void Fail(const std::string& why) {
  std::fprintf(stderr, "jetlane: %s\n", why.c_str());
}

std::unique_ptr<GameWindow> NoDisplay(const std::string& detail) {
  Fail("there is no display to open the game window on" + (detail.empty() ? "" : " (" + detail + ")") +
       "; run jetlane --headless for the game without a window");
  return nullptr;
}

// With no display to reach, SDL falls back on drivers that draw nowhere; a window there is no game,
// unless such a driver was asked for by name (rendering on a machine without a display).
bool OnRealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string_view name(driver);
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && name == asked;
}

struct ContextKind {
  const char* name;
  int profile;
  int major;
  int minor;
};
constexpr ContextKind kKinds[] = {{"OpenGL 3.3 core", SDL_GL_CONTEXT_PROFILE_CORE, 3, 3},
                                  {"OpenGL ES 3.0", SDL_GL_CONTEXT_PROFILE_ES, 3, 0}};

void RequestContext(const ContextKind& kind) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
  if (kind.profile == SDL_GL_CONTEXT_PROFILE_CORE)
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// On a Linux desktop a display is named by DISPLAY (X11) or found through XDG_RUNTIME_DIR (Wayland).
// With none of them there is nothing to reach, and asking SDL would only add the Wayland library's
// own complaint to the one line that says so.
bool NoDisplayCouldAnswer() {
#if defined(__linux__) && !defined(__ANDROID__)
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
    if (SDL_getenv(variable)) return false;
  return true;
#else
  return false;
#endif
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const Settings& settings) {
  // A phone's back key reaches the game as a key instead of closing it, and the game is landscape.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  if (NoDisplayCouldAnswer()) return NoDisplay({});
  // The desktop matches the window to the installed desktop entry by this name.
  for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"})
    SDL_setenv(variable, engine::build_settings::kAppId, 0);
  if (SDL_Init(kSubsystems) != 0) return NoDisplay(SDL_GetError());
  std::unique_ptr<GameWindow> window(new GameWindow());  // quits SDL when it goes
  if (!OnRealDisplay()) return NoDisplay({});
  if (!window->CreateContext(settings.size, settings.glesOnly)) return nullptr;
  if (settings.vsync)
    window->swapWaits_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;  // adaptive first
  else
    SDL_GL_SetSwapInterval(0);
  return window;
}

GameWindow::~GameWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool GameWindow::CreateContext(glm::ivec2 size, bool glesOnly) {
#if defined(__ANDROID__) || (defined(__APPLE__) && TARGET_OS_IPHONE)
  glesOnly = true;  // a phone has no desktop OpenGL to try first
#endif
  std::string failures;
  for (const ContextKind& kind : kKinds) {
    if (glesOnly && kind.profile != SDL_GL_CONTEXT_PROFILE_ES) continue;
    RequestContext(kind);
    // A window is made for each attempt, since some platforms fix its pixel format to the first API.
    window_ = SDL_CreateWindow(
        "Jetlane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window_ && (context_ = SDL_GL_CreateContext(window_))) {
      SDL_SetWindowMinimumSize(window_, kMinimumSize.x, kMinimumSize.y);
      engine::Log::Info(std::string("drawing through ") + kind.name + " (" +
                        reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ")");
      return true;
    }
    failures += std::string("; ") + kind.name + ": " + SDL_GetError();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  Fail(std::string(glesOnly ? "no OpenGL ES 3.0" : "no OpenGL 3.3 or OpenGL ES 3.0") +
       " context for the game window" + failures);
  return false;
}

void GameWindow::SetIcon(int size, std::span<const uint8_t> rgba) {
  // SDL copies the pixels; the surface only lends them for the call.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), size, size, 32,
                                                         size * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void GameWindow::ToggleFullscreen() {
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) return EnterFullscreen();
  SDL_SetWindowFullscreen(window_, 0);
  // Some desktops (one without a window manager, for one) leave the window as large as the screen.
  if (!windowed_ || windowed_->maximised) return;
  SDL_SetWindowSize(window_, windowed_->size.x, windowed_->size.y);
  SDL_SetWindowPosition(window_, windowed_->position.x, windowed_->position.y);
}

void GameWindow::EnterFullscreen() {
  windowed_ = placement();
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

WindowPlacement GameWindow::placement() const {
  WindowPlacement placement;
  SDL_GetWindowPosition(window_, &placement.position.x, &placement.position.y);
  SDL_GetWindowSize(window_, &placement.size.x, &placement.size.y);
  const Uint32 flags = SDL_GetWindowFlags(window_);
  placement.maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  placement.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
  return placement;
}

void GameWindow::Place(const WindowPlacement& saved) {
  const WindowPlacement placement = saved.FittedTo(UsableDisplayAreas(), kMinimumSize);
  SDL_SetWindowSize(window_, placement.size.x, placement.size.y);
  SDL_SetWindowPosition(window_, placement.position.x, placement.position.y);
  if (placement.maximised) SDL_MaximizeWindow(window_);
  if (placement.fullscreen) EnterFullscreen();
}

std::vector<SDL_Rect> GameWindow::UsableDisplayAreas() const {
  std::vector<SDL_Rect> areas;
  const int displays = SDL_GetNumVideoDisplays();
  for (int display = 0; display < displays; ++display) {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(display, &area) == 0 && area.w > 0 && area.h > 0) areas.push_back(area);
  }
  return areas;
}

glm::ivec2 GameWindow::windowSize() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 GameWindow::drawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

bool GameWindow::hidden() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

int GameWindow::refreshRate() const {
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 60;
}

}  // namespace engine
