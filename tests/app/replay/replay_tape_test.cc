#include "app/replay/replay_tape.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/replay/replay_codec.h"
#include "app/replay/replay_limits.h"

namespace app {
namespace {

using namespace replay_limits;

// What a session feeds a tape before each of its frames, until the tape is full.
struct Feed {
  const char* what;
  std::function<std::vector<ReplayEvent>(int64_t frame)> events;
  uint64_t frames;
};

ReplayRequest Request(size_t bytes, int64_t frame) {
  // Each a little different, so no two frames make one steady stretch.
  std::string line = R"({"cmd":"settings.set","key":"note","int":)" + std::to_string(frame) + R"(,"pad":")";
  line.resize(bytes - 2, 'x');
  return {line + "\"}"};
}

// Whatever a session brings, the tape stops where the reader's limits would refuse it, and what it
// wrote plays back: a day of frames, a file's size, a frame's events.
TEST(ReplayTapeTest, ATapeStopsWhereTheReaderWouldRefuseAndWhatItHoldsReadsBack) {
  const Feed feeds[] = {
      {"just over a day of frames", [](int64_t) { return std::vector<ReplayEvent>{}; }, kMaxFrames + 90},
      {"20,000 of the largest requests",
       [](int64_t frame) { return std::vector<ReplayEvent>{Request(kMaxRequestBytes, frame)}; }, 20'000},
      {"more events in a frame than a frame holds",
       [](int64_t frame) {
         return std::vector<ReplayEvent>(frame == 5 ? kMaxEventsInFrame + 1 : 1, ReplayFocusHidden{});
       },
       10},
  };
  for (const Feed& feed : feeds) {
    ReplayTape tape(ReplayStart{}, 1.0f / 60);
    uint64_t state = 0;
    const ReplayTape::Digest digest = [&state] { return state; };
    for (uint64_t frame = 0; frame < feed.frames; ++frame) {
      state = frame;
      tape.Frame(feed.events(static_cast<int64_t>(frame)), digest);
      tape.AfterFrame(digest);
    }
    EXPECT_TRUE(tape.full()) << feed.what;
    const std::string file = tape.File(~0ull);
    EXPECT_LE(file.size(), kMaxFileBytes) << feed.what;
    const ReplayCodec::Decoded decoded = ReplayCodec::Decode(file);
    ASSERT_TRUE(decoded.replay) << feed.what << ": " << decoded.error;
    EXPECT_EQ(decoded.replay->frameCount, tape.frameCount()) << feed.what;
    EXPECT_EQ(decoded.replay->digest, static_cast<uint64_t>(tape.frameCount()))
        << feed.what << ": the state it stopped in";
  }
}

}  // namespace
}  // namespace app
