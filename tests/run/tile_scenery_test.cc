#include "run/tile_scenery.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "support/headless_fixture.h"

namespace game {
namespace {

class TileSceneryTest : public testing_support::HeadlessTest {};

// The surroundings follow where the tile lies along the road, in turn and round again, and a tile the
// pool moves ahead takes up those of its new place.
TEST_F(TileSceneryTest, ATileShowsTheSurroundingsOfWhereItLies) {
  engine::GameObject& tile = scene().CreateObject("Tile");
  auto& scenery = tile.AddComponent<TileScenery>();
  scenery.stretchLength = 100;
  for (const char* name : {"Fields", "Desert", "Town"})
    scenery.surroundings.push_back(&scene().CreateObject(name, &tile.transform()));
  struct Case {
    float z;
    size_t shown;
  };
  for (const Case c : {Case{-40, 0}, Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{250, 2}, Case{310, 0}}) {
    tile.transform().SetLocalPosition({0, 0, c.z});
    Step();
    EXPECT_EQ(scenery.ShownAt(c.z), c.shown) << c.z;
    for (size_t i = 0; i < scenery.surroundings.size(); ++i)
      EXPECT_EQ(scenery.surroundings[i]->activeSelf(), i == c.shown) << "at " << c.z << ", holder " << i;
  }
}

}  // namespace
}  // namespace game
