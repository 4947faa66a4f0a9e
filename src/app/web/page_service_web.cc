#include <SDL.h>
#include <emscripten.h>

#include <memory>
#include <string>
#include <utility>

#include "app/automation/automation_driver.h"
#include "app/replay/ghost.h"
#include "app/window/page_service.h"
#include "platform/window/fixed_step_clock.h"

namespace app {
namespace {

// What the page's entries reach; they are plain functions the page's script calls.
// Made in place: the driver's handlers hold on to the driver itself.
struct Page {
  Page(WindowLoop& loop, engine::Runtime& runtime)
      : loop(loop), runtime(runtime), driver(runtime, static_cast<float>(engine::FixedStepClock::kStep)) {}

  WindowLoop& loop;
  engine::Runtime& runtime;
  AutomationDriver driver;
  std::string answer;
  bool menuDrawn = false;
  // The back key is let go a frame after it went down, as a finger's press would be.
  bool backHeld = false;
};

std::unique_ptr<Page>& ServedPage() {
  static std::unique_ptr<Page> page;
  return page;
}

glm::vec2 CanvasOrigin() {
  return {static_cast<float>(EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().left; })),
          static_cast<float>(EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().top; }))};
}

void NoteFirstMenuFrame(Page& page) {
  if (page.menuDrawn || page.runtime.scene().activeSceneName() != "MainMenu") return;
  page.menuDrawn = true;
  EM_ASM({ Module.jetlaneFirstMenuFrame = performance.now(); });
}

void PushKey(Uint32 type, SDL_Scancode scancode) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
  SDL_PushEvent(&event);
}

}  // namespace

void ServePage(WindowLoop& loop, engine::Runtime& runtime) {
  auto page = std::make_unique<Page>(loop, runtime);
  page->driver.SetFrameRunner([&loop] { loop.StepFrame(); });
  page->driver.SetPageMapping(
      [&loop](glm::vec2 pixels) { return CanvasOrigin() + pixels / loop.pixelsPerWindowUnit(); });
  if (const Ghost* ghost = loop.ghost()) ghost->ShowInState(page->driver);
  loop.AfterDraw([page = page.get()] {
    NoteFirstMenuFrame(*page);
    if (std::exchange(page->backHeld, false)) PushKey(SDL_KEYUP, SDL_SCANCODE_AC_BACK);
  });
  ServedPage() = std::move(page);
}

}  // namespace app

extern "C" {

// Module.jetlaneRequest(line): one automation request between two frames; the answer line.
EMSCRIPTEN_KEEPALIVE const char* jetlane_request(const char* line) {
  const std::unique_ptr<app::Page>& page = app::ServedPage();
  if (!page) return R"({"ok":false,"error":"the game is not running"})";
  page->answer = page->driver.Handle(line ? line : "");
  return page->answer.c_str();
}

// The phone's back gesture, which the page turns into a history step back: the game's back key.
EMSCRIPTEN_KEEPALIVE void jetlane_back() {
  const std::unique_ptr<app::Page>& page = app::ServedPage();
  if (!page || page->backHeld) return;
  app::PushKey(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK);
  page->backHeld = true;
}

// The tab was hidden or the phone locked: the browser calls no pass until it is back.
EMSCRIPTEN_KEEPALIVE void jetlane_page_hidden() {
  if (const std::unique_ptr<app::Page>& page = app::ServedPage()) page->loop.LoseSight(page->runtime);
}
}
