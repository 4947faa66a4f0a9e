#include <emscripten.h>

#include "platform/system/saved_files.h"

namespace engine {

// The page's script copies the files to IndexedDB, one copy at a time (page.js).
void SavedFiles::Changed() {
  EM_ASM({ Module.jetlaneWriteBack(); });
}

}  // namespace engine
