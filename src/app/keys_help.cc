/*
 * Builds the controls panel from code and takes it down again. ShowIfFirstRun puts it up and keeps
 * a pointer to its canvas; Update, called each frame, counts the time and destroys it. That
 * pointer is the only sign that the panel is up, so it is cleared together with the canvas.
 */
#include "app/keys_help.h"

#include <string>

#include "assets/ui_builder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace app {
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
  const char* heading;
  const char* text;
  glm::vec4 color;
  Align alignment;
};

// The three texts are read across, so line n of each describes the same action; a new action needs
// a line in all three, in the same place.
constexpr const char* kActions = "Steer\nThrottle\nNitro\nCamera\nPause\nMenus";
constexpr const char* kKeyboard = "Arrows or W A S D\nShift / Ctrl\nSpace (hold)\nC\nP or Esc\nArrows, Enter";
constexpr const char* kGamepad = "Left stick\nRT / LT\nA (hold)\nY\nStart\nD-pad, A";

void BuildPanel(engine::Transform& root) {
  engine::Image& panel =
      ui::MakeImage("Panel", root, {{0.5f, 0.5f}, {0, 40}, {960, 464}}, kPanelColor, "rounded");
  engine::Transform& inside = panel.transform();
  ui::MakeLabel("Title", inside, {{0.5f, 0}, {0, 22}, {900, 56}, {0.5f, 0}}, "HOW TO FLY", 44,
                ui::colors::kAccent);
  // The columns must fit the panel's width of 960: the first spans 30 to 250, the second 290 to
  // 660, the third 680 to 940.
  const Column columns[] = {{"Actions", 30, 220, "", kActions, ui::colors::kAccent, Align::Right},
                            {"Keyboard", 290, 370, "KEYBOARD", kKeyboard, ui::colors::kWhite, Align::Left},
                            {"Gamepad", 680, 260, "GAMEPAD", kGamepad, ui::colors::kWhite, Align::Left}};
  for (const Column& column : columns) {
    ui::MakeLabel(std::string(column.name) + "Heading", inside,
                  {{0, 0}, {column.x, 88}, {column.width, 40}, {0, 0}}, column.heading, 24,
                  ui::colors::kAccent, column.alignment);
    engine::Label& label =
        ui::MakeLabel(column.name, inside, {{0, 0}, {column.x, 134}, {column.width, 274}, {0, 0}},
                      column.text, 32, column.color, column.alignment);
    // Top alignment, with one size and offset for all three, keeps their rows level.
    label.verticalAlignment = engine::Label::VerticalAlignment::Top;
  }
  ui::MakeLabel("Dismiss", inside, {{0.5f, 1}, {0, -16}, {900, 36}, {0.5f, 1}},
                "Press any key or click to fly", 24, glm::vec4(1, 1, 1, 0.7f));
}

}  // namespace

void KeysHelp::ShowIfFirstRun(engine::Runtime& runtime) {
  if (runtime.settings().GetInt(kShownKey, 0) != 0) return;
  // Stored as soon as the panel goes up, so quitting before it is dismissed still counts as seen.
  runtime.settings().SetInt(kShownKey, 1);
  engine::Canvas& canvas = ui::MakeCanvas("KeysHelp", kSortOrder);
  // A scene load would otherwise destroy the canvas and leave canvas_ dangling.
  runtime.scene().DontDestroyOnLoad(canvas.gameObject());
  BuildPanel(canvas.transform());
  canvas_ = &canvas.gameObject();
  shownFor_ = 0;
}

void KeysHelp::Update(engine::Runtime& runtime, float deltaTime, bool playerActed) {
  if (!canvas_) return;
  shownFor_ += deltaTime;
  if (!playerActed && shownFor_ < kSeconds) return;
  runtime.scene().Destroy(*canvas_);
  // Makes later calls return at the top, so the canvas is not destroyed twice.
  canvas_ = nullptr;
}

}  // namespace app
