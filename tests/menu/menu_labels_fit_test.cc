// Every label of the menu, set in the game's own font, stays inside its box in every language: a
// translation longer than the English a widget was made for comes out smaller rather than running
// over the widget's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/ui/label.h"
#include "support/label_fit.h"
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

class MenuLabelsFitTest : public testing_support::MenuTest,
                          public ::testing::WithParamInterface<const char*> {
 protected:
  testing_support::LabelFit fit_;
};

TEST_P(MenuLabelsFitTest, EveryLabelStaysInsideItsBox) {
  runtime().language().Override(GetParam());
  OpenEveryScreen();
  if (!fit_.HasFont()) GTEST_SKIP() << "no font installed (Debian: fonts-dejavu-core)";
  std::vector<const engine::Label*> labels;
  for (const char* root : {"MenuCanvas", "RateUs"})
    CollectLabels(scene().FindPath(root)->transform(), labels);
  ASSERT_GT(labels.size(), 50u);
  for (const engine::Label* label : labels) {
    if (label->text().empty()) continue;
    const auto fit = fit_.LayOut(*label);
    const std::string where = PathOf(label->gameObject()) + " \"" + label->text() + "\"";
    EXPECT_LE(fit.width, fit.box.width) << where;
    EXPECT_LE(fit.height, std::max(fit.box.height, fit_.LineHeight(fit.size) * static_cast<float>(fit.lines)))
        << where;
  }
}

// The settings' privacy button was made for "PRIVACY POLICY"; its German caption is one long word.
TEST_F(MenuLabelsFitTest, ALongGermanCaptionShrinksToFitItsButton) {
  runtime().language().Override("de");
  OpenEveryScreen();
  if (!fit_.HasFont()) GTEST_SKIP() << "no font installed (Debian: fonts-dejavu-core)";
  const engine::Label& caption =
      *scene().FindPath("MenuCanvas/settingsEkran/Panel/PrivacyPolicy/Text")->GetComponent<engine::Label>();
  ASSERT_EQ(caption.text(), "DATENSCHUTZERKLÄRUNG");
  const auto fit = fit_.LayOut(caption);
  EXPECT_GT(fit_.Measure(caption.text(), fit.authoredSize), fit.box.width)
      << "at the size the button gives it, the caption would overflow";
  EXPECT_LT(fit.size, fit.authoredSize);
  EXPECT_LE(fit.width, fit.box.width);
  EXPECT_GT(fit.width, 0.8f * fit.box.width) << "no smaller than it needs to be";
  EXPECT_EQ(fit.lines, 1u);
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuLabelsFitTest,
                         ::testing::Values("en", "tr", "es", "pt", "id", "de", "fr"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace game
