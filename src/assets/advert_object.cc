/*
 * Adds an object carrying the advert component to the scene current when called.
 */
#include "assets/advert_object.h"

#include "platform/core/scene.h"
#include "services/reklam_script.h"

namespace game::assets {

void BuildAdvertObject() {
  engine::Scene::Get().CreateObject("ReklamScript").AddComponent<ReklamScript>();
}

}  // namespace game::assets
