#include "assets/keys_help.h"

#include <string>
#include <string_view>
#include <utility>

#include "assets/ui_builder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "services/game_texts.h"
#include "services/scene_names.h"

namespace game::assets {
namespace {

namespace ui = game::assets;
using Align = engine::Label::HorizontalAlignment;

constexpr int kSortOrder = 1000;  // above the HUD, the menus and any overlay

// Darker than the HUD's panels, so the lines read over a busy road.
constexpr glm::vec4 kPanelColor{0.04f, 0.06f, 0.11f, 0.9f};

struct Column {
  const char* name;
  float x;
  float width;
  std::string_view heading;
  std::string_view text;
  glm::vec4 color;
  Align alignment;
};

void BuildPanel(engine::Transform& root) {
  // The whole screen catches the pointer, so the click that takes the panel down presses nothing beneath.
  ui::MakeImage("Blocker", root, {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, glm::vec4(0, 0, 0, 0.25f))
      .raycastBlocker = true;
  engine::Image& panel =
      ui::MakeImage("Panel", root, {{0.5f, 0.5f}, {0, 20}, {1200, 640}}, kPanelColor, "rounded");
  engine::Transform& inside = panel.transform();
  ui::MakeLabel("Title", inside, {{0.5f, 0}, {0, 22}, {900, 56}, {0.5f, 0}}, Text(game::GameText::HowToFly),
                44, ui::colors::kAccent);
  const Column columns[] = {
      {"Actions", 30, 360, "", Text(game::GameText::KeysActions), ui::colors::kAccent, Align::Right},
      {"Keyboard", 420, 380, Text(game::GameText::KeysKeyboardHeading), Text(game::GameText::KeysKeyboard),
       ui::colors::kWhite, Align::Left},
      {"Gamepad", 830, 340, Text(game::GameText::KeysGamepadHeading), Text(game::GameText::KeysGamepad),
       ui::colors::kWhite, Align::Left}};
  for (const Column& column : columns) {
    ui::MakeLabel(std::string(column.name) + "Heading", inside,
                  {{0, 0}, {column.x, 88}, {column.width, 40}, {0, 0}}, column.heading, 24,
                  ui::colors::kAccent, column.alignment);
    engine::Label& label =
        ui::MakeLabel(column.name, inside, {{0, 0}, {column.x, 134}, {column.width, 330}, {0, 0}},
                      column.text, 32, column.color, column.alignment);
    label.verticalAlignment = engine::Label::VerticalAlignment::Top;
  }
  ui::MakeLabel("HeightTip", inside, {{0.5f, 1}, {0, -56}, {1120, 70}, {0.5f, 1}},
                Text(game::GameText::HeightTip), 26, ui::colors::kWhite);
  ui::MakeLabel("Dismiss", inside, {{0.5f, 1}, {0, -16}, {900, 36}, {0.5f, 1}},
                Text(game::GameText::PressToFly), 24, glm::vec4(1, 1, 1, 0.7f));
}

}  // namespace

void KeysHelp::ShowIfFirstRun(engine::Runtime& runtime) {
  if (runtime.settings().GetInt(kShownKey, 0) != 0) return;
  runtime.settings().SetInt(kShownKey, 1);
  engine::Canvas& canvas = ui::MakeCanvas("KeysHelp", kSortOrder);
  runtime.scene().DontDestroyOnLoad(canvas.gameObject());
  BuildPanel(canvas.transform());
  canvas_ = &canvas.gameObject();
  runtime.SetSceneHeld(true);
}

void KeysHelp::Update(engine::Runtime& runtime, bool playerActed) {
  // Offered once the race has drawn its first frame, so the road is there beneath the panel.
  const bool inRace = runtime.scene().activeSceneName() == game::kRaceScene;
  if (!offered_ && inRace && std::exchange(raceStarted_, true)) {
    offered_ = true;
    ShowIfFirstRun(runtime);
    return;  // the action that started the race does not take the panel down
  }
  if (!canvas_ || !playerActed) return;
  runtime.scene().Destroy(*canvas_);
  canvas_ = nullptr;
  runtime.SetSceneHeld(false);
}

}  // namespace game::assets
