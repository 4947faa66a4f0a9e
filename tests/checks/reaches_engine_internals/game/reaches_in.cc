// Kept to prove the engine's privacy check: game code that reaches a private header by its short
// string and through the engine's folders.
#include "core/moment_list.h"
#include "platform/core/scene.h"
#include "platform/include/platform/core/scene.h"
#include "platform/src/core/moment_list.h"

int ReachIn() {
  return MomentCount() + SceneMoments();
}
