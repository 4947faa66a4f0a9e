// Kept to prove the engine's privacy check: a public header that includes a private one.
#pragma once

#include "core/hidden.h"

inline int Open() {
  return Hidden();
}
