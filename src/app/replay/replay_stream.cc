/*
 * Moves encoded chunks from a tape to an open file and carries the first write error along until
 * the end. Open writes the head, AfterFrame sends a chunk when enough frames or time have
 * gathered, and Close adds the rest and the end. A failed write does not interrupt play: later
 * writes are skipped and Close reports it.
 */
#include "app/replay/replay_stream.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "platform/core/log.h"
#include "platform/system/plain_file.h"

namespace app {

std::unique_ptr<ReplayStream> ReplayStream::Open(const std::filesystem::path& path, ReplayStart start,
                                                 float frameTime) {
  // A recording replaces only a plain file: never a device, a pipe, a folder or a link at the path.
  if (const std::optional<std::string> why = engine::WhyNotAPlainFile(path)) {
    engine::Log::Error("Replays: cannot write " + path.string() + ": " + *why);
    return nullptr;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    engine::Log::Error("Replays: cannot write " + path.string() + ": " + std::strerror(errno));
    return nullptr;
  }
  std::unique_ptr<ReplayStream> stream(new ReplayStream(path, file, ReplayTape(std::move(start), frameTime)));
  stream->Write(stream->tape_.head());
  if (std::fflush(file) != 0) stream->Fail();
  return stream;
}

ReplayStream::ReplayStream(std::filesystem::path path, std::FILE* file, ReplayTape tape)
    : path_(std::move(path)),
      file_(file),
      tape_(std::move(tape)),
      lastFlush_(std::chrono::steady_clock::now()) {}

ReplayStream::~ReplayStream() {
  if (file_) std::fclose(file_);
}

void ReplayStream::Fail() {
  if (error_.empty()) error_ = std::strerror(errno);
}

void ReplayStream::Write(const std::string& bytes) {
  if (!error_.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail();
}

void ReplayStream::AfterFrame() {
  // At 60 frames a second both limits fall together; at 20, the two seconds pass after 40 frames
  // and send the chunk first.
  if (tape_.framesSinceChunk() < kChunkFrames &&
      std::chrono::steady_clock::now() - lastFlush_ < kChunkInterval)
    return;
  Flush();
}

void ReplayStream::Flush() {
  lastFlush_ = std::chrono::steady_clock::now();
  // A full tape gains no frames, so once its last chunk is out nothing more is written here.
  if (tape_.framesSinceChunk() == 0) return;
  Write(tape_.TakeChunk());
  if (error_.empty() && std::fflush(file_) != 0) Fail();
}

bool ReplayStream::Close(uint64_t digest) {
  Flush();
  Write(tape_.End(digest));
  // Every byte on the disk before it counts as written, so a full disk is an error, not a short file.
  if (error_.empty() && (std::fflush(file_) != 0 || fsync(fileno(file_)) != 0)) Fail();
  // fclose releases the file even when it fails, so file_ is cleared either way and the destructor
  // does not close it again.
  if (std::fclose(file_) != 0) Fail();
  file_ = nullptr;
  if (!error_.empty()) {
    engine::Log::Error("Replays: cannot write " + path_.string() + ": " + error_);
    return false;
  }
  engine::Log::Info("Replay written to " + path_.string());
  return true;
}

}  // namespace app
