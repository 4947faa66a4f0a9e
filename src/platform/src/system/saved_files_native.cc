#include "platform/system/saved_files.h"

namespace engine {

// The file system is the lasting storage itself.
void SavedFiles::Changed() {}

}  // namespace engine
