/*
 * Feeds tagged instances to the batcher and checks which batches come out, in what order and with
 * which instances. Instances are added between Clear and Group; the batches are then read back as
 * ranges into one shared instance array and flattened into plain values that can be compared
 * whole.
 */
#include "render/instance_batcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/mesh.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Each instance is told apart by its colour's red value; alpha below 1 makes it translucent.
MeshInstance Tagged(float id, float alpha = 1) {
  return {glm::mat4(1), {id, 0, 0, alpha}, 0};
}

// One batch as the tests compare it: the mesh by address, the pass, and the tags of its instances
// in drawing order.
struct Drawn {
  const Mesh* mesh;
  DrawPass pass;
  std::vector<float> ids;
  bool operator==(const Drawn&) const = default;
};

std::vector<Drawn> DrawnBy(const InstanceBatcher& batcher) {
  std::vector<Drawn> drawn;
  for (const InstanceBatcher::Batch& batch : batcher.batches()) {
    Drawn& d = drawn.emplace_back(Drawn{batch.mesh, batch.pass, {}});
    // A batch holds no instances itself; first and count select its stretch of the shared array.
    for (uint32_t i = 0; i < batch.count; ++i) d.ids.push_back(batcher.instances()[batch.first + i].color.x);
  }
  return drawn;
}

class InstanceBatcherTest : public ::testing::Test {
 protected:
  // Plays one whole frame. No pass is given to Add here, so the instance's alpha decides between
  // opaque and translucent.
  void Frame(const std::vector<std::pair<const Mesh*, MeshInstance>>& added) {
    batcher.Clear();
    for (const auto& [mesh, instance] : added) batcher.Add(*mesh, instance);
    batcher.Group();
  }

  Mesh car, truck, coin;
  InstanceBatcher batcher;
};

// Tags 1 to 5 arrive as car, truck, car, coin, truck and leave as car 1 3, truck 2 5, coin 4:
// meshes in order of first appearance, tags in order of adding.
TEST_F(InstanceBatcherTest, InterleavedInstancesGroupByMeshKeepingTheirOrder) {
  Frame({{&car, Tagged(1)}, {&truck, Tagged(2)}, {&car, Tagged(3)}, {&coin, Tagged(4)}, {&truck, Tagged(5)}});
  EXPECT_THAT(DrawnBy(batcher),
              ElementsAre(Drawn{&car, DrawPass::Opaque, {1, 3}}, Drawn{&truck, DrawPass::Opaque, {2, 5}},
                          Drawn{&coin, DrawPass::Opaque, {4}}));
  EXPECT_EQ(batcher.instances().size(), 5u);
}

// A mesh used both ways gets two batches: car's translucent 1 was added before its opaque 2 but is
// drawn after every opaque batch.
TEST_F(InstanceBatcherTest, TranslucentInstancesComeAfterEveryOpaqueBatch) {
  Frame({{&car, Tagged(1, 0.5f)}, {&car, Tagged(2)}, {&truck, Tagged(3)}, {&truck, Tagged(4, 0.2f)}});
  EXPECT_THAT(
      DrawnBy(batcher),
      ElementsAre(Drawn{&car, DrawPass::Opaque, {2}}, Drawn{&truck, DrawPass::Opaque, {3}},
                  Drawn{&car, DrawPass::Translucent, {1}}, Drawn{&truck, DrawPass::Translucent, {4}}));
}

// In the second frame coin is added first, yet car's batch still precedes it as in the frame
// before, and truck, which got no instance, has no batch at all.
TEST_F(InstanceBatcherTest, ANewFrameForgetsTheLastOneAndBatchesKeepTheirPlace) {
  Frame({{&car, Tagged(1)}, {&truck, Tagged(2)}, {&coin, Tagged(3)}});
  Frame({{&coin, Tagged(4)}, {&car, Tagged(5)}, {&car, Tagged(6)}});
  EXPECT_THAT(DrawnBy(batcher),
              ElementsAre(Drawn{&car, DrawPass::Opaque, {5, 6}}, Drawn{&coin, DrawPass::Opaque, {4}}));
  EXPECT_EQ(batcher.instances().size(), 3u);

  Frame({});
  EXPECT_TRUE(batcher.batches().empty());
  EXPECT_TRUE(batcher.instances().empty());
}

// The see-through passes come after every translucent batch, the occluders' depth before what they
// reveal, whatever order they were added in.
TEST_F(InstanceBatcherTest, TheSeeThroughPassesComeLastOccludersFirst) {
  batcher.Clear();
  // A pass named in the call wins over the one alpha would give: 0.45 alone would make this
  // translucent.
  batcher.Add(truck, Tagged(1, 0.45f), DrawPass::Revealed);
  batcher.Add(car, Tagged(2), DrawPass::Occluder);
  batcher.Add(truck, Tagged(3));
  batcher.Add(car, Tagged(4, 0.5f));
  batcher.Group();
  EXPECT_THAT(DrawnBy(batcher),
              ElementsAre(Drawn{&truck, DrawPass::Opaque, {3}}, Drawn{&car, DrawPass::Translucent, {4}},
                          Drawn{&car, DrawPass::Occluder, {2}}, Drawn{&truck, DrawPass::Revealed, {1}}));
  EXPECT_TRUE(batcher.Has(DrawPass::Revealed));

  // Has must answer for the current frame only, so the occluder of the frame before no longer
  // counts.
  Frame({{&car, Tagged(5)}});
  EXPECT_FALSE(batcher.Has(DrawPass::Occluder));
}

}  // namespace
}  // namespace engine
