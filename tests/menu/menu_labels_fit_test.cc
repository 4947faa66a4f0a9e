// Every label of the menu, set in the game's own font, stays inside its box in every language: a
// translation longer than the English a widget was made for comes out smaller rather than running
// over the widget's edges.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "menu/mod_ekran.h"
#include "platform/core/scene.h"
#include "platform/render/font_library.h"
#include "platform/render/text_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "services/settings_keys.h"
#include "support/menu_fixture.h"

namespace game {
namespace {

void CollectLabels(engine::Transform& at, std::vector<const engine::Label*>& labels) {
  if (const auto* label = at.gameObject().GetComponent<engine::Label>()) labels.push_back(label);
  for (engine::Transform* child : at.children()) CollectLabels(*child, labels);
}

std::string PathOf(const engine::GameObject& object) {
  const engine::Transform* parent = object.transform().parent();
  return (parent ? PathOf(parent->gameObject()) + "/" : std::string()) + object.name();
}

struct Fit {
  int size = 0;  // the pixel size the text came out at
  float width = 0, height = 0;
  engine::Rect box;  // on the screen, in whole pixels as the renderer takes it
};

class MenuLabelsFitTest : public testing_support::MenuTest,
                          public ::testing::WithParamInterface<const char*> {
 protected:
  // The mode screen with the rate prompt up, the garage and the main screen's overlays all built.
  void OpenEveryScreen(const char* language) {
    runtime().language().Override(language);
    EnterMenu(true, [] { Write(kRate.key, 4); });
    menu().Play2();
    Step();
    scene().FindPath("MenuCanvas/modEkran")->GetComponent<ModEkran>()->OneWayBtn();
    Step();
  }
  float Measure(std::string_view text, int size) {
    const std::string line(text);
    int width = 0;
    TTF_SizeUTF8(fonts_.Font(size), line.c_str(), &width, nullptr);
    return static_cast<float>(width);
  }
  static int AuthoredSize(const engine::Label& label) {
    return static_cast<int>(std::lround(label.fontSize * ScaleOf(label)));
  }
  static float ScaleOf(const engine::Label& label) {
    return label.gameObject().GetComponentInParent<engine::Canvas>()->scaleFactor();
  }
  // As the label atlas lays a label out: at its pixel size, in its box on the screen.
  Fit LayOut(const engine::Label& label) {
    const engine::Rect screen = engine::RectTransform::ScreenRectOf(label.gameObject());
    Fit fit;
    fit.box = {0, 0, std::floor(screen.width), std::floor(screen.height)};
    fit.size = layout_.BuildToFit(
        label.text(), AuthoredSize(label), fit.box.width, fit.box.height, label.horizontalAlignment,
        [this](std::string_view text, int size) { return Measure(text, size); },
        [this](int size) { return static_cast<float>(TTF_FontLineSkip(fonts_.Font(size))); });
    fit.width = layout_.width();
    fit.height = layout_.height();
    return fit;
  }

  engine::FontLibrary fonts_;
  engine::TextLayout layout_;
};

TEST_P(MenuLabelsFitTest, EveryLabelStaysInsideItsBox) {
  OpenEveryScreen(GetParam());
  if (!fonts_.Font(36)) GTEST_SKIP() << "no font installed (Debian: fonts-dejavu-core)";
  std::vector<const engine::Label*> labels;
  for (const char* root : {"MenuCanvas", "RateUs"})
    CollectLabels(scene().FindPath(root)->transform(), labels);
  ASSERT_GT(labels.size(), 50u);
  for (const engine::Label* label : labels) {
    if (label->text().empty()) continue;
    const Fit fit = LayOut(*label);
    const float oneLine = static_cast<float>(TTF_FontLineSkip(fonts_.Font(fit.size)));
    const float lines = static_cast<float>(layout_.lines().size());
    const std::string where = PathOf(label->gameObject()) + " \"" + label->text() + "\"";
    EXPECT_LE(fit.width, fit.box.width) << where;
    EXPECT_LE(fit.height, std::max(fit.box.height, oneLine * lines)) << where;
  }
}

// The settings' privacy button was made for "PRIVACY POLICY"; its German caption is one long word.
TEST_F(MenuLabelsFitTest, ALongGermanCaptionShrinksToFitItsButton) {
  OpenEveryScreen("de");
  if (!fonts_.Font(36)) GTEST_SKIP() << "no font installed (Debian: fonts-dejavu-core)";
  const engine::Label& caption =
      *scene().FindPath("MenuCanvas/settingsEkran/Panel/PrivacyPolicy/Text")->GetComponent<engine::Label>();
  ASSERT_EQ(caption.text(), "DATENSCHUTZERKLÄRUNG");
  const float authoredWidth = Measure(caption.text(), AuthoredSize(caption));
  const Fit fit = LayOut(caption);
  EXPECT_GT(authoredWidth, fit.box.width) << "at the size the button gives it, the caption would overflow";
  EXPECT_LT(fit.size, AuthoredSize(caption));
  EXPECT_LE(fit.width, fit.box.width);
  EXPECT_GT(fit.width, 0.8f * fit.box.width) << "no smaller than it needs to be";
  EXPECT_EQ(layout_.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuLabelsFitTest,
                         ::testing::Values("en", "tr", "es", "pt", "id", "de", "fr"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace game
