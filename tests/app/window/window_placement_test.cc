/*
 * Checks how a saved window placement is fitted to the displays present, and what survives when
 * placements are saved one after another. The fitting tests pass in plain rectangles, so they need
 * no real screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/window/saved_window_placement.h"
#include "support/headless_fixture.h"

namespace app {
namespace {

// The floor for each side on its own: a saved size of 20 by -5 comes out as 480 by 270.
constexpr glm::ivec2 kMinimum{480, 270};

TEST(WindowPlacementTest, ASavedPlaceIsFittedToTheDisplaysThereAreNow) {
  // A laptop's screen with a taller one to its right; panels take the tops of both.
  const std::vector<SDL_Rect> displays = {{0, 32, 1920, 1048}, {1920, 0, 1440, 2560}};
  struct Case {
    const char* what;
    engine::WindowPlacement saved;
    glm::ivec2 position;
    glm::ivec2 size;
  };
  // The second window spans x 1800 to 3080, with 120 pixels on the first display and 1160 on the
  // second, so it moves to the second's left edge at 1920. The first display's usable area ends at
  // 32 + 1048 = 1080, which puts a 600 high window at 480. A window on no display is centred on
  // the first: (1920 - 1280) / 2 = 320 and 32 + (1048 - 720) / 2 = 196.
  for (const Case& c : {
           Case{"well inside the first", {{100, 100}, {1280, 720}}, {100, 100}, {1280, 720}},
           Case{"mostly on the second", {{1800, 400}, {1280, 720}}, {1920, 400}, {1280, 720}},
           Case{"under the panel", {{50, 0}, {800, 600}}, {50, 32}, {800, 600}},
           Case{"hanging off the bottom", {{50, 900}, {800, 600}}, {50, 480}, {800, 600}},
           Case{"larger than its display", {{0, 0}, {2400, 1400}}, {0, 32}, {1920, 1048}},
           Case{"too small to play in", {{10, 40}, {20, -5}}, {10, 40}, kMinimum},
           Case{"on a screen since unplugged", {{-3000, 200}, {1280, 720}}, {320, 196}, {1280, 720}},
       }) {
    const engine::WindowPlacement fitted = c.saved.FittedTo(displays, kMinimum);
    EXPECT_EQ(fitted.position, c.position) << c.what;
    EXPECT_EQ(fitted.size, c.size) << c.what;
  }
}

TEST(WindowPlacementTest, TheStatesTravelThroughTheFit) {
  const std::vector<SDL_Rect> displays = {{0, 0, 1280, 720}};
  const engine::WindowPlacement fitted =
      engine::WindowPlacement{{10, 10}, {800, 600}, true, true}.FittedTo(displays, kMinimum);
  EXPECT_TRUE(fitted.maximised);
  EXPECT_TRUE(fitted.fullscreen);
}

class SavedWindowPlacementTest : public testing_support::HeadlessTest {};

TEST_F(SavedWindowPlacementTest, AMaximisedOrFullscreenWindowKeepsTheOrdinaryWindowItCameFrom) {
  EXPECT_FALSE(ReadSavedWindowPlacement()) << "nothing saved on a first start";
  // The ordinary window has to be saved first: the two later saves change the states, and their
  // full-screen rectangle must not replace this one.
  SaveWindowPlacement(engine::WindowPlacement{{200, 100}, {1000, 600}});
  SaveWindowPlacement(engine::WindowPlacement{{0, 0}, {1920, 1080}, true, false});
  SaveWindowPlacement(engine::WindowPlacement{{0, 0}, {1920, 1080}, true, true});
  const auto saved = ReadSavedWindowPlacement();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->position, glm::ivec2(200, 100));
  EXPECT_EQ(saved->size, glm::ivec2(1000, 600));
  EXPECT_TRUE(saved->maximised);
  EXPECT_TRUE(saved->fullscreen);
}

}  // namespace
}  // namespace app
