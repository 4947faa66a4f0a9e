// Kept to prove the engine's privacy check: game code that reaches a private header by its short
// string and through the engine's folders.
#include "core/hidden.h"
#include "platform/core/open.h"
#include "platform/include/platform/core/open.h"
#include "platform/src/core/hidden.h"

int ReachIn() {
  return Hidden() + Open();
}
