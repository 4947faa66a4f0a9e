/*
 * Builds the rating prompt as a template: a canvas with a question and two answer buttons, whose
 * presses go to the RateGame component on the same root. The builder also hands that component
 * pointers to the four text labels, so it can reach them without a search by name.
 */
#include "assets/rate_prompt.h"

#include "assets/ui_builder.h"
#include "menu/rate_game.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "services/game_texts.h"
#include "services/scene_names.h"

namespace game::assets {
namespace {

GameObject& BuildRatePrompt(Transform* parent) {
  GameObject& root = engine::Scene::Get().CreateObject(objects::kRatePrompt, parent);
  root.AddComponent<engine::Canvas>().sortOrder = kRatePromptSortOrder;
  // Added before the widgets because both button callbacks capture this component by reference; it
  // has to outlive the buttons.
  auto& prompt = root.AddComponent<RateGame>();
  Transform& panel = MakeOverlay(root, {1000, 560});
  prompt.rateUsText = &MakeLabel("rateUsText", panel, {kTopCenter, {0, 40}, {900, 100}},
                                 Text(GameText::RateUs), 76, colors::kAccent);
  prompt.rateAskText =
      &MakeLabel("rateAskText", panel, {kTopCenter, {0, 170}, {900, 80}}, Text(GameText::RateQuestion), 52);
  // The answers sit 210 either side of the centre and are 360 wide, so their inner edges at -30
  // and 30 leave a gap of 60.
  prompt.yesBtnText = &NamedCaption(MakeButton(
                                        "YesRate", panel, {{0.5f, 1}, {-210, -60}, {360, kThumb}, {0.5f, 1}},
                                        Text(GameText::Yes), [&prompt] { prompt.YesRate(); }, colors::kGood),
                                    "yesBtnText");
  prompt.notNowText =
      &NamedCaption(MakeButton(
                        "NotNow", panel, {{0.5f, 1}, {210, -60}, {360, kThumb}, {0.5f, 1}},
                        Text(GameText::NotNow), [&prompt] { prompt.NotNow(); }, colors::kButton),
                    "notNowText");
  return root;
}

}  // namespace

engine::ObjectTemplate RatePromptTemplate() {
  // Passes the builder itself, not a built object, so this call creates nothing in the scene.
  return {objects::kRatePrompt, "Untagged", BuildRatePrompt};
}

}  // namespace game::assets
