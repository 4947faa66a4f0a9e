// Kept to prove the engine's privacy check: a public header that holds a private one by value.
#pragma once

#include "core/moment_list.h"

inline int SceneMoments() {
  return MomentCount();
}
