// The rate prompt's template: a small overlay with its question and two answers, above every menu
// screen. The mode screen makes one copy, once in an installation's life.
#pragma once

#include "platform/core/object_template.h"

namespace game::assets {

engine::ObjectTemplate RatePromptTemplate();

}  // namespace game::assets
