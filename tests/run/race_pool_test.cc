/*
 * Checks how the pickup pool and the tile pool hand out their copies. A test calls Load, which
 * builds a scene with both pools and lets one frame pass, and then asks them through their static
 * Instance pointers. Pickups are asked for by tag and may grow; tiles are picked at random among
 * the free copies. A request reserves nothing: a copy counts as in use only once the caller
 * switches it on, which is why the tests do so themselves.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "run/object_pooler.h"
#include "run/tile_object_pooler.h"
#include "support/headless_fixture.h"

namespace game {
namespace {

// A scene holding only the pools under test, filled from plain tagged templates.
class RacePoolTest : public testing_support::HeadlessTest {
 protected:
  static engine::ObjectTemplate Plain(std::string name, std::string tag = "Untagged") {
    // The name and tag are captured by value because the function runs later, when a copy is made,
    // long after Plain has returned.
    return {name, tag, [name, tag](engine::Transform* parent) -> engine::GameObject& {
              engine::GameObject& object = engine::Scene::Get().CreateObject(name, parent);
              object.SetTag(tag);
              return object;
            }};
  }

  // An item is a template, the number of copies made up front, and whether more may be made when
  // none is free.
  void Load(std::vector<ObjectPoolItem> items, std::vector<engine::ObjectTemplate> tiles = {}) {
    scene().RegisterScene("Pools", [this, items, tiles] {
      engine::Scene& s = engine::Scene::Get();
      consumables = &s.CreateObject("Consumables");
      auto& pickups = s.CreateObject("ObjectPooler").AddComponent<ObjectPooler>();
      pickups.Consumables = consumables;
      // The lists are assigned after AddComponent, so the pools can fill themselves only later; by
      // the end of the Step below their copies exist.
      pickups.itemsToPool = items;
      s.CreateObject("Tiles").AddComponent<TileObjectPooler>().tiles = tiles;
    });
    ASSERT_TRUE(scene().LoadNow("Pools"));
    Step();
  }

  ObjectPooler& pickups() { return *ObjectPooler::Instance; }
  TileObjectPooler& tiles() { return *TileObjectPooler::Instance; }

  // Set while the scene is being built, so it is null until Load has run.
  engine::GameObject* consumables = nullptr;
};

TEST_F(RacePoolTest, AKindWithNoCopiesMakesItsFirstOnTheFirstRequest) {
  Load({{Plain("Gold", "Gold"), 0, true}});
  ASSERT_TRUE(pickups().pooledObjects.empty());
  engine::GameObject* first = pickups().GetPooledObject("Gold");
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->activeSelf()) << "handed out still switched off";
  EXPECT_EQ(first->transform().parent(), &consumables->transform());
  EXPECT_EQ(pickups().pooledObjects.size(), 1u);
  EXPECT_EQ(pickups().GetPooledObject("Gold"), first) << "not switched on, so still free";
  first->SetActive(true);
  // The only copy is now in use, so this request makes another and the pool grows to two.
  engine::GameObject* second = pickups().GetPooledObject("Gold");
  EXPECT_NE(second, first);
  EXPECT_EQ(pickups().pooledObjects.size(), 2u);
}

TEST_F(RacePoolTest, AnExhaustedKindThatMayNotGrowGivesNothingWhileOthersStillServe) {
  Load({{Plain("Gold", "Gold"), 2, false}, {Plain("Star", "Star"), 1, true}});
  ASSERT_EQ(pickups().pooledObjects.size(), 3u);
  // Each copy is switched on before the next request, otherwise both requests would return the
  // same one.
  for (int i = 0; i < 2; ++i) pickups().GetPooledObject("Gold")->SetActive(true);
  EXPECT_EQ(pickups().GetPooledObject("Gold"), nullptr);
  EXPECT_EQ(pickups().pooledObjects.size(), 3u) << "no copy made for a kind that may not grow";
  engine::GameObject* star = pickups().GetPooledObject("Star");
  ASSERT_NE(star, nullptr);
  EXPECT_TRUE(star->CompareTag("Star"));
  EXPECT_EQ(pickups().GetPooledObject("Kalp"), nullptr) << "a tag no kind carries";
  EXPECT_EQ(pickups().GetPooledObject("gold"), nullptr) << "tags match exactly";
}

TEST_F(RacePoolTest, GrowthSkipsAKindThatMayNotGrowForTheNextWithTheSameTag) {
  // Two kinds share the tag: the first has a single copy and may not grow, the second starts empty
  // but may. Once the single copy is taken, the next request has to pass over the first kind and
  // make a SpareGold.
  Load({{Plain("Gold", "Gold"), 1, false}, {Plain("SpareGold", "Gold"), 0, true}});
  pickups().GetPooledObject("Gold")->SetActive(true);
  engine::GameObject* spare = pickups().GetPooledObject("Gold");
  ASSERT_NE(spare, nullptr);
  EXPECT_EQ(spare->name(), "SpareGold");
}

TEST_F(RacePoolTest, ACopySwitchedOnUnderAnInactiveParentCountsAsFree) {
  // One copy in each pool, and the pickup may not grow, so a pool that went by the copy's own
  // switch would have nothing to give.
  Load({{Plain("Gold", "Gold"), 1, false}}, {Plain("Tile")});
  engine::GameObject& shelf = scene().CreateObject("Shelf");
  // Under a switched-off parent a copy is inactive in the scene even while its own switch is on,
  // and that is the state the pools go by.
  shelf.SetActive(false);
  engine::GameObject* coin = pickups().pooledObjects[0];
  engine::GameObject* tile = tiles().tilePooledObjects[0];
  for (engine::GameObject* copy : {coin, tile}) {
    copy->transform().SetParent(&shelf.transform());
    copy->SetActive(true);
    ASSERT_TRUE(copy->activeSelf());
  }
  EXPECT_EQ(pickups().GetPooledObject("Gold"), coin);
  EXPECT_EQ(tiles().GetTilePooledObject(), tile);
}

TEST_F(RacePoolTest, AFreeCopyKeepsWhereItWasLastPlaced) {
  Load({{Plain("Gold", "Gold"), 1, false}});
  engine::GameObject* coin = pickups().GetPooledObject("Gold");
  // The pool does not reset a returned copy, so whoever takes one must place it anew before
  // switching it on.
  coin->transform().SetPosition({3, -4.5f, 57});
  coin->SetActive(true);
  Step();
  coin->SetActive(false);
  engine::GameObject* again = pickups().GetPooledObject("Gold");
  ASSERT_EQ(again, coin);
  EXPECT_EQ(again->transform().position(), glm::vec3(3, -4.5f, 57));
}

TEST_F(RacePoolTest, RandomPicksSpreadOverTheFreeCopiesAndFindNothingWhenAllAreInUse) {
  Load({}, {Plain("A"), Plain("B"), Plain("C"), Plain("B")});
  auto& copies = tiles().tilePooledObjects;
  ASSERT_EQ(copies.size(), 4u) << "one copy per entry, a template listed twice gives two";
  for (engine::GameObject* copy : copies) {
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), &tiles().transform());
  }
  // Leaves copies 1 and 3 free, the only two a pick may now return.
  copies[0]->SetActive(true);
  copies[2]->SetActive(true);
  std::map<engine::GameObject*, int> picks;
  for (int i = 0; i < 400; ++i) {
    engine::GameObject* pick = tiles().GetTilePooledObject();
    ASSERT_NE(pick, nullptr);
    // randomX indexes the whole list and not just the free copies, so here it is 1 or 3.
    EXPECT_EQ(pick, copies[tiles().randomX]) << "randomX names the pick";
    ++picks[pick];
  }
  EXPECT_EQ(picks.size(), 2u);
  // An even choice gives about 200 of the 400 picks to each copy with a standard deviation of 10,
  // so 150 lies five deviations below and chance will hardly ever fail this.
  EXPECT_GT(picks[copies[1]], 150);
  EXPECT_GT(picks[copies[3]], 150);
  copies[1]->SetActive(true);
  copies[3]->SetActive(true);
  // With nothing free, drawing at random until a free copy turns up would never end.
  EXPECT_EQ(tiles().GetTilePooledObject(), nullptr) << "a full pool answers at once";
}

}  // namespace
}  // namespace game
