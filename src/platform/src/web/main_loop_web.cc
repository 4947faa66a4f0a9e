#include <emscripten.h>

#include <memory>

#include "platform/system/saved_files.h"
#include "platform/window/main_loop.h"

namespace engine {
namespace {

// The pass the browser calls; it lives on the heap, since main's frame is gone by the first call.
std::unique_ptr<MainLoop::Pass>& CurrentPass() {
  static std::unique_ptr<MainLoop::Pass> pass;
  return pass;
}

void RunPass() {
  std::unique_ptr<MainLoop::Pass>& pass = CurrentPass();
  if (!pass || (*pass)()) return;
  emscripten_cancel_main_loop();
  // What the pass held (the runtime, its saved progress) closes now; then its files reach the page's
  // storage, after any write-back still running.
  pass.reset();
  SavedFiles::Changed();
  // A page cannot close its own tab: it says the game has closed instead of leaving a still frame.
  EM_ASM({
    if (Module.onClosed) Module.onClosed();
  });
}

}  // namespace

void MainLoop::Run(Pass pass) {
  CurrentPass() = std::make_unique<Pass>(std::move(pass));
  // Once a display frame; main returns at once and the page keeps the program alive.
  emscripten_set_main_loop(RunPass, 0, false);
}

void MainLoop::Sleep(uint32_t) {}

void MainLoop::WaitForEvents(int) {}

}  // namespace engine
