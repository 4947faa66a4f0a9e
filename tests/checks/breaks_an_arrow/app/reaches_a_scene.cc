// Kept to prove the layering check: the program reaching a scene's components past the content.
#include "assets/race_scene.h"
#include "run/race_controller.h"
