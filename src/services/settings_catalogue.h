// Every key the game saves, by name and type, for code that meets keys by name: the automation driver
// refuses a write of the wrong type, and tests sweep every key with bad values.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/settings/setting_value.h"

namespace game {

struct CatalogueKey {
  std::string_view name;
  engine::SettingType type;
};

std::span<const CatalogueKey> SettingsCatalogue();

// The type a key of the catalogue holds; nothing for a name the game does not save.
std::optional<engine::SettingType> CatalogueType(std::string_view name);

}  // namespace game
