// Kept to prove the layering check: the engine including the game above it.
#include "platform/core/scene.h"
#include "services/scene_names.h"
