/*
 * Draws the icon afresh for each size and stops at the first folder or file that fails, leaving
 * the sizes already written in place.
 */
#include "app/tools/icon_export.h"

#include <string>

#include "app/tools/output_folder.h"
#include "assets/game_icon.h"
#include "build_settings.h"
#include "platform/render/png_file.h"

namespace app {

int ExportIcons(const std::filesystem::path& folder) {
  for (const int size : game::assets::kGameIconSizes) {
    // A size of 48, for instance, gives 48x48/apps under the folder.
    const std::filesystem::path apps = folder / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    if (!MakeOutputFolder(apps)) return 1;
    const std::string file = (apps / (std::string(engine::build_settings::kAppId) + ".png")).string();
    if (!engine::WritePngFile(file, size, size, game::assets::DrawGameIcon(size))) return 1;
  }
  return 0;
}

}  // namespace app
