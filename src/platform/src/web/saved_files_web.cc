#include <emscripten.h>

#include "platform/system/saved_files.h"

namespace engine {

// The page's script copies the files to IndexedDB, one copy at a time (page.js); without the page
// (the unit tests under node) the files are the machine's own.
void SavedFiles::Changed() {
  EM_ASM({
    if (Module.jetlaneWriteBack) Module.jetlaneWriteBack();
  });
}

}  // namespace engine
