/*
 * Adds rectangles to a batcher one by one and checks the draw call index that Add returns for
 * each. A quad may join an earlier call of its own kind and texture as long as it does not slip
 * beneath something it overlaps. Two tests walk through hand-placed layouts, and the last checks
 * the ordering rule on random ones.
 */
#include "render/ui_batcher.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace engine {
namespace {

TEST(UiBatcherTest, QuadsOfAKindShareACallUnlessSomethingBetweenOverlapsThem) {
  UiBatcher batcher;
  // Only left and overLeft overlap, in the square from 50 to 100 on both axes; right and far touch
  // nothing.
  const Rect left{0, 0, 100, 100}, right{500, 0, 100, 100}, far{1000, 0, 100, 100},
      overLeft{50, 50, 100, 100};
  EXPECT_EQ(batcher.Add(0, 0, left), 0u);
  EXPECT_EQ(batcher.Add(1, 7, right), 1u) << "text beside it";
  EXPECT_EQ(batcher.Add(0, 0, far), 0u)
      << "a plain quad on the text moves back before it: nothing between overlaps";
  EXPECT_EQ(batcher.Add(1, 7, overLeft), 1u) << "text over the first quad: after it, with the other text";
  EXPECT_EQ(batcher.Add(0, 0, overLeft), 2u) << "a plain quad over that text must come after it";
  EXPECT_EQ(batcher.Add(1, 8, left), 3u) << "another texture is another call";
  EXPECT_EQ(batcher.batches().size(), 4u);
}

// A HUD's panels sit in the screen's corners, so the rectangle around one kind's quads soon covers
// the middle too; what lies there only waits for the quads it really touches.
TEST(UiBatcherTest, AQuadWithinACallsRectangleButOnNoneOfItsQuadsMovesBackPastIt) {
  UiBatcher batcher;
  // The rectangle around both corner panels runs from 0,0 to 1100,700 and so contains the middle
  // one, though neither panel touches it.
  const Rect topLeft{0, 0, 100, 100}, bottomRight{1000, 600, 100, 100}, middle{500, 300, 100, 100};
  constexpr int kShadow = 17, kPanel = 4;
  EXPECT_EQ(batcher.Add(kShadow, 0, topLeft), 0u);
  EXPECT_EQ(batcher.Add(kPanel, 0, topLeft), 1u) << "a panel over its shadow";
  EXPECT_EQ(batcher.Add(kShadow, 0, bottomRight), 0u);
  EXPECT_EQ(batcher.Add(kPanel, 0, bottomRight), 1u) << "the panels' call now spans the screen";
  EXPECT_EQ(batcher.Add(kShadow, 0, middle), 0u)
      << "a shadow in the middle touches no panel: with the shadows";
  EXPECT_EQ(batcher.Add(kPanel, 0, middle), 1u);
  EXPECT_EQ(batcher.batches().size(), 2u);
}

// Whatever the quads, every pair that overlaps is drawn in the order it was given.
TEST(UiBatcherTest, OverlappingQuadsKeepTheirOrder) {
  // The fixed seed repeats the same layouts on every run, so a failing round can be reproduced.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(0, 1800), size(5, 400);
  std::uniform_int_distribution<int> kind(0, 3);
  for (int round = 0; round < 50; ++round) {
    UiBatcher batcher;
    std::vector<Rect> rects;
    std::vector<size_t> batches;
    for (int quad = 0; quad < 60; ++quad) {
      // Halving the second position keeps y within 0 to 900, which crowds the quads and makes
      // overlaps frequent.
      rects.push_back({place(random), place(random) / 2, size(random), size(random)});
      batches.push_back(batcher.Add(kind(random), 0, rects.back()));
    }
    for (size_t a = 0; a < rects.size(); ++a)
      for (size_t b = a + 1; b < rects.size(); ++b) {
        const Rect& p = rects[a];
        const Rect& q = rects[b];
        // Rectangles that merely share an edge count as overlapping here, so their order is
        // checked as well.
        const bool overlap =
            p.x <= q.x + q.width && q.x <= p.x + p.width && p.y <= q.y + q.height && q.y <= p.y + p.height;
        if (overlap) {
          // Equal indices pass, since overlapping quads of one kind may share a call; only a later
          // quad landing in an earlier call breaks the order.
          EXPECT_LE(batches[a], batches[b]) << "round " << round << ": quads " << a << " and " << b;
        }
      }
  }
}

}  // namespace
}  // namespace engine
