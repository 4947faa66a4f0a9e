// Kept to prove the engine's privacy check: a header the engine keeps to itself.
#pragma once

inline int MomentCount() {
  return 1;
}
