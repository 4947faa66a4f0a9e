/*
 * Checks that a label's revision counts real text changes and that shorter texts go into the
 * storage it already has.
 */
#include "platform/ui/label.h"

#include <gtest/gtest.h>

#include "platform/core/number_text.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

using UiLabelTest = UiFixture;

TEST_F(UiLabelTest, RevisionMovesOnlyWhenTheTextChanges) {
  Label& score = AddWidget<Label>("scoreText", {0, 0, 300, 60});
  EXPECT_EQ(score.revision(), 0u);
  score.SetText(IntText(120));
  score.SetText("120");
  EXPECT_EQ(score.revision(), 1u);
  score.color = {0, 1, 0, 1};
  score.SetText("ÇIKMAK İSTİYOR MUSUNUZ?");
  EXPECT_EQ(score.revision(), 2u);
  EXPECT_EQ(score.text(), "ÇIKMAK İSTİYOR MUSUNUZ?");
}

TEST_F(UiLabelTest, ShorterTextReusesTheBuffer) {
  Label& distance = AddWidget<Label>("distanceText", {0, 0, 300, 60});
  // Long enough to live on the heap, so an unchanged data pointer below means the allocation was
  // kept.
  distance.SetText("a text longer than any short string buffer");
  const char* buffer = distance.text().data();
  distance.SetText(OneDecimalText(3.27));
  // The argument is a view into the label's own text, so SetText must cope with a source that
  // overlaps its buffer.
  distance.SetText(std::string_view(distance.text()).substr(0, 1));
  EXPECT_EQ(distance.text().data(), buffer);
  EXPECT_EQ(distance.text(), "3");
}

}  // namespace
}  // namespace engine::testing
