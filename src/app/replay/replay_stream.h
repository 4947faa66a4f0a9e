// A whole session written to its file as it is played (--record): the start at once, then a chunk of
// frames every few seconds, flushed to the file, and the end when the session ends. Memory holds only
// the chunk under way, whatever the session's length, and a session killed outright leaves a file
// that plays up to its last chunk.
#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/replay/replay_tape.h"

namespace app {

class ReplayStream {
 public:
  // A chunk goes out after this many frames or this long, whichever comes first.
  static constexpr int64_t kChunkFrames = 120;
  static constexpr std::chrono::seconds kChunkInterval{2};

  // Null, after one error line, when the file cannot be made.
  static std::unique_ptr<ReplayStream> Open(const std::filesystem::path& path, ReplayStart start,
                                            float frameTime);
  ~ReplayStream();
  ReplayStream(const ReplayStream&) = delete;
  ReplayStream& operator=(const ReplayStream&) = delete;

  ReplayTape& tape() { return tape_; }
  // After every frame: the chunk goes out when it is due.
  void AfterFrame();
  // Writes what is left and the end; false, after one error line, when the file did not take it all.
  bool Close(uint64_t digest);

 private:
  ReplayStream(std::filesystem::path path, std::FILE* file, ReplayTape tape);
  void Flush();
  void Write(const std::string& bytes);
  // Keeps the first error; nothing more is written after it.
  void Fail();

  std::filesystem::path path_;
  std::FILE* file_;
  ReplayTape tape_;
  std::chrono::steady_clock::time_point lastFlush_;
  std::string error_;
};

}  // namespace app
