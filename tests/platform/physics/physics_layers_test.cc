/*
 * Exercises the layer table on its own, without a scene: which pairs of layers meet, and how names
 * map to numbers.
 */
#include "platform/physics/physics_layers.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PhysicsLayersTest, EveryLayerMeetsEveryLayerUntilAPairIsParted) {
  PhysicsLayers layers;
  EXPECT_TRUE(layers.Meets(0, 31));
  EXPECT_TRUE(layers.Meets(31, 31));
  layers.SetMeets(4, 9, false);
  EXPECT_FALSE(layers.Meets(4, 9));
  EXPECT_FALSE(layers.Meets(9, 4)) << "meeting is symmetric";
  // Parting 4 from 9 must leave their other pairs alone.
  EXPECT_TRUE(layers.Meets(4, 4));
  EXPECT_TRUE(layers.Meets(9, 8));
  layers.SetMeets(9, 4, true);
  EXPECT_TRUE(layers.Meets(4, 9));
}

TEST(PhysicsLayersTest, LayersAreFoundByTheirNames) {
  PhysicsLayers layers;
  layers.SetName(8, "Vehicle");
  EXPECT_EQ(layers.NameToLayer("Vehicle"), 8);
  EXPECT_EQ(layers.name(8), "Vehicle");
  // Matching is case-sensitive, and a miss gives -1, which cannot be mistaken for layer 0.
  EXPECT_EQ(layers.NameToLayer("vehicle"), -1);
  EXPECT_EQ(layers.NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
}

}  // namespace
}  // namespace engine
