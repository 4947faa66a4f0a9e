// Replays as files: a versioned, compact binary form (docs/replays.md), and its reader, which takes
// files from anyone. A file is a head (the start) followed by chunks of frames, each with its own
// length and checksum, and an end; a recording streams its chunks as it goes, so a file cut short
// still plays to its last whole chunk. A damaged or hostile file gives one line saying what is wrong
// with it, never a crash: every count is checked against the bytes that are left before anything is
// reserved, every value against its range.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/replay/replay.h"

namespace app {

class ReplayCodec {
 public:
  static constexpr uint16_t kVersion = 2;

  // The whole replay: its head, its frames as one chunk, its end.
  static std::string Encode(const Replay& replay);
  // The pieces, for a recording written as it goes.
  static std::string EncodeHead(const ReplayStart& start, float frameTime);
  // Adds a record to a chunk's records, `gap` frames after the end of the one before it (or after
  // the chunk's first frame).
  static void AppendRecord(std::string& records, int64_t gap, const ReplayRecord& record);
  // A chunk of `frames` frames with its records, as AppendRecord wrote them, and the checkpoints
  // that fall after its frames.
  static std::string EncodeChunk(int64_t frames, uint64_t recordCount, std::string_view records,
                                 std::span<const uint32_t> checkpoints);
  static std::string EncodeEnd(uint64_t digest);
  // The most bytes one event takes in a file.
  static size_t EncodedSizeBound(const ReplayEvent& event);
  // The most bytes a chunk adds besides its events.
  static constexpr size_t kChunkOverhead = 32;
  static constexpr size_t kRecordOverhead = 30;

  struct Decoded {
    std::optional<Replay> replay;
    std::string error;  // what is wrong with the file, when there is no replay
  };
  static Decoded Decode(std::string_view bytes);

  // CRC-32 (the zlib polynomial).
  static uint32_t Checksum(std::string_view bytes);
};

}  // namespace app
