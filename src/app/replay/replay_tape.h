// One replay being written frame by frame: its start, then what reached the game before each frame
// and a check of the state every second from its own start. It takes no frame past what the reader
// would refuse (a day of frames, a file's size, a frame's events): it ends there instead, with the
// state it ended in, so whatever it writes plays back. A recording streamed to its file takes its
// frames away in chunks as it goes, so the tape holds only what is not written yet.
#pragma once

#include <functional>
#include <vector>

#include "app/replay/replay.h"

namespace app {

class ReplayTape {
 public:
  using Digest = std::function<uint64_t()>;

  ReplayTape(ReplayStart start, float frameTime);

  // Before a frame: what reached the game for it. Once it would pass a limit the tape is full and
  // takes nothing more; `digest` then gives the state it ends in.
  void Frame(std::vector<ReplayEvent> events, const Digest& digest);
  // After the frame; `digest` is asked for at every checkpoint.
  void AfterFrame(const Digest& digest);

  bool full() const { return endedAt_.has_value(); }
  int64_t frameCount() const { return replay_.frameCount; }
  // Events held in memory: what a recording has not taken away yet.
  size_t eventsHeld() const;

  // The whole replay, ending with `digest` unless it ended earlier, full.
  Replay Finish(uint64_t digest) const;

  // What was written down since the last chunk was taken: its frames, records and checkpoints.
  struct Chunk {
    int64_t firstFrame = 0;
    int64_t frames = 0;
    std::vector<ReplayRecord> records;
    std::vector<uint32_t> checkpoints;
  };
  Chunk TakeChunk();
  int64_t framesSinceChunk() const { return replay_.frameCount - chunkStart_; }
  const ReplayStart& start() const { return replay_.start; }
  float frameTime() const { return replay_.frameTime; }
  // The digest to end with: where it filled, else `now`.
  uint64_t EndDigest(uint64_t now) const { return endedAt_.value_or(now); }

 private:
  bool Fits(const std::vector<ReplayEvent>& events) const;

  Replay replay_;
  int64_t chunkStart_ = 0;
  // A bound on the file's size, from the head to the end.
  uint64_t bytes_;
  std::optional<uint64_t> endedAt_;
};

}  // namespace app
