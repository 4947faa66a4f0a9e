#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/core/context.h"

namespace engine {
namespace {

void WriteToStandardError(LogLevel level, std::string_view text) {
  std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info]",
               static_cast<int>(text.size()), text.data());
}

// The program's: set once at start, before any thread but the first logs.
Log::Sink& ProgramSink() {
  static Log::Sink sink = WriteToStandardError;
  return sink;
}

// A context's own, where one is set: a simulated run marks its lines with its seed.
struct ContextSink {
  Log::Sink sink;
};

// A game that logs every frame must not grow without bound when nobody reads the capture, and the
// game's diagnostic lines come in mid-frame, where nothing may allocate. So the slots are made once,
// each with room for a typical line, and reused: a slot keeps its room when its line is dropped, and
// only a line longer than any its slot held before grows it.
class Capture {
 public:
  void Add(LogLevel level, std::string_view text) {
    if (slots_.empty()) Reserve();
    if (count_ == slots_.size()) DropOlderHalf();
    LogLine& slot = slots_[count_++];
    slot.level = level;
    slot.text.assign(text);
  }

  std::span<const LogLine> lines() const { return {slots_.data(), count_}; }
  void Clear() { count_ = 0; }

 private:
  static constexpr size_t kMaxLines = 2048;
  static constexpr size_t kLineRoom = 128;

  void Reserve() {
    slots_.resize(kMaxLines);
    for (LogLine& slot : slots_) slot.text.reserve(kLineRoom);
  }
  // The slots move with their room, so what is dropped is made room for.
  void DropOlderHalf() {
    std::rotate(slots_.begin(), slots_.begin() + kMaxLines / 2, slots_.end());
    count_ -= kMaxLines / 2;
  }

  std::vector<LogLine> slots_;
  size_t count_ = 0;
};

// Each context captures its own lines, so a test or the automation driver reads what its game said.
Capture& CapturedLines() {
  return Context::Current().Get<Capture>();
}

}  // namespace

void Log::Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
void Log::Error(std::string_view text) {
  Write(LogLevel::Error, text);
}

void Log::SetSink(Sink sink) {
  ProgramSink() = sink ? std::move(sink) : Sink(WriteToStandardError);
}

void Log::SetContextSink(Sink sink) {
  Context::Current().Get<ContextSink>().sink = std::move(sink);
}

std::vector<LogLine> Log::TakeCaptured() {
  const std::span<const LogLine> lines = CapturedLines().lines();
  std::vector<LogLine> taken(lines.begin(), lines.end());
  CapturedLines().Clear();
  return taken;
}
std::span<const LogLine> Log::Captured() {
  return CapturedLines().lines();
}
void Log::ClearCaptured() {
  CapturedLines().Clear();
}

void Log::Write(LogLevel level, std::string_view text) {
  CapturedLines().Add(level, text);
  const Sink& own = Context::Current().Get<ContextSink>().sink;
  (own ? own : ProgramSink())(level, text);
}

}  // namespace engine
