#include "assets/saved_progress_notice_overlay.h"

#include "assets/ui_builder.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "services/saved_progress_notice.h"

namespace game::assets {
namespace {

// Above the HUD, the menus, their overlays and the first-run key help.
constexpr int kSortOrder = 1100;
// High in the middle, under the HUD's top rows: clear of the controls along the bottom and of a menu
// banner there.
constexpr Place kPanelPlace{anchors::kTopCenter, {0, 380}, {1040, 80}};
constexpr glm::vec4 kPanelColor{0.45f, 0.08f, 0.06f, 0.88f};

}  // namespace

void BuildSavedProgressNotice() {
  engine::Canvas& canvas = MakeCanvas("SavedProgressNotice", kSortOrder);
  auto& notice = canvas.gameObject().AddComponent<SavedProgressNotice>();
  engine::Image& panel = MakeImage("Panel", canvas.transform(), kPanelPlace, kPanelColor, "rounded");
  notice.panel = &panel.gameObject();
  notice.message = &MakeLabel("message", panel.transform(), FillParent(), "", 36);
}

}  // namespace game::assets
