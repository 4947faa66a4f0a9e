// Replays as files: a versioned, compact binary form (docs/replays.md), and its reader, which takes
// files from anyone. A damaged, truncated or hostile file gives one line saying what is wrong with it,
// never a crash: every count is checked against the bytes that are left before anything is reserved,
// every value against its range, and a checksum covers the whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/replay/replay.h"

namespace app {

class ReplayCodec {
 public:
  static constexpr uint16_t kVersion = 1;
  // Longer than any line the automation driver takes from a test, and far shorter than a hostile
  // file would like.
  static constexpr size_t kMaxText = 4096;

  static std::string Encode(const Replay& replay);

  struct Decoded {
    std::optional<Replay> replay;
    std::string error;  // what is wrong with the file, when there is no replay
  };
  static Decoded Decode(std::string_view bytes);

  // CRC-32 (the zlib polynomial) of what precedes it in the file.
  static uint32_t Checksum(std::string_view bytes);
};

}  // namespace app
