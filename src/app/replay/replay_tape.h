// One replay being written frame by frame: its start, then what reached the game before each frame
// and a check of the state every second from its own start. What it holds is kept encoded as the
// file will have it, so it takes a few bytes a record and ending a run has only the framing left to
// do. It takes no frame past what the reader would refuse (a day of frames, a file's size, a
// frame's events): it ends there instead, with the state it ended in, so whatever it writes plays
// back. A recording streamed to its file takes its frames away in chunks as it goes, so the tape
// holds only what is not written yet.
#pragma once

#include <functional>
#include <optional>
#include <string>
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
  int64_t frameCount() const { return frameCount_; }
  // The bytes held in memory: what a recording has not taken away yet.
  size_t bytesHeld() const;

  // The file's head, as EncodeHead writes it.
  const std::string& head() const { return head_; }
  // The whole file of a tape no chunk was taken from, ending with `digest` unless it ended earlier,
  // full.
  std::string File(uint64_t digest) const;
  // The frames written down since the last chunk was taken, as a chunk of the file.
  std::string TakeChunk();
  int64_t framesSinceChunk() const { return frameCount_ - chunkStart_; }
  // The file's end: with the digest where it filled, else `now`.
  std::string End(uint64_t now) const;

 private:
  bool Fits(const std::vector<ReplayEvent>& events) const;
  // The chunk under way as the file will hold it, its last record sealed into `records`.
  std::string Chunk(std::string records, uint64_t recordCount) const;
  void Seal();

  std::string head_;
  int64_t frameCount_ = 0;
  int64_t chunkStart_ = 0;
  // The chunk under way: its records encoded, the last of them kept open while it goes on unchanged
  // (a key held, the joystick kept leaning), and its checkpoints.
  std::string records_;
  uint64_t recordCount_ = 0;
  int64_t sealedEnd_ = 0;  // the frame after the last sealed record, or the chunk's first
  std::optional<ReplayRecord> open_;
  std::vector<uint32_t> checkpoints_;
  // The file so far, the chunks taken away included, with room for what is open and the end.
  uint64_t bytes_ = 0;
  std::optional<uint64_t> endedAt_;
};

}  // namespace app
