// Kept to prove the engine's privacy check: a header the engine keeps to itself.
#pragma once

inline int Hidden() {
  return 1;
}
