/*
 * Fires sound and animation independently, so a missing SesObje instance or animator skips only
 * its half.
 */
#include "services/button_click.h"

#include "platform/anim/animator.h"
#include "services/ses_obje.h"

namespace game {

void PlayClick(engine::Animator* animator) {
  if (SesObje::Instance) SesObje::Instance->TiklamaSesi();
  if (animator) animator->SetTrigger("click");
}

}  // namespace game
