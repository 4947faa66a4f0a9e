/*
 * Every message goes through Write, which first stores it in a bounded capture and then passes it
 * to the current sink, standard error by default.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

void WriteToStandardError(LogLevel level, std::string_view text) {
  std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info]",
               static_cast<int>(text.size()), text.data());
}

Log::Sink& CurrentSink() {
  static Log::Sink sink = WriteToStandardError;
  return sink;
}

std::vector<LogLine>& CapturedLines() {
  static std::vector<LogLine> lines;
  return lines;
}

// A game that logs every frame must not grow without bound when nobody reads the capture.
constexpr size_t kMaxCapturedLines = 10000;

}  // namespace

void Log::Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
void Log::Error(std::string_view text) {
  Write(LogLevel::Error, text);
}

// An empty sink restores standard error, so Write always has something to call.
void Log::SetSink(Sink sink) {
  CurrentSink() = sink ? std::move(sink) : Sink(WriteToStandardError);
}

std::vector<LogLine> Log::TakeCaptured() {
  return std::exchange(CapturedLines(), {});
}
const std::vector<LogLine>& Log::Captured() {
  return CapturedLines();
}
void Log::ClearCaptured() {
  CapturedLines().clear();
}

void Log::Write(LogLevel level, std::string_view text) {
  auto& lines = CapturedLines();
  // At 10000 lines the oldest 5000 go in one erase, leaving 5001 after the push, rather than
  // shifting the whole list for every new line.
  if (lines.size() >= kMaxCapturedLines) lines.erase(lines.begin(), lines.begin() + kMaxCapturedLines / 2);
  lines.push_back({level, std::string(text)});
  CurrentSink()(level, text);
}

}  // namespace engine
