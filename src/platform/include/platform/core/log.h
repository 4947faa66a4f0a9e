// The application log: one line per message at info or error level. The program sends lines to
// SDL's log (logcat on a phone); tests capture them to check what the game reported.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text);
  static void Error(std::string_view text);

  // Where lines go besides the capture; standard error until the program installs its own, once at
  // start, before other threads log.
  static void SetSink(Sink sink);
  // Where the current context's lines go instead, until set empty again.
  static void SetContextSink(Sink sink);

  // Every line is also kept in its context until taken, for tests and the automation driver: the
  // latest few thousand, in storage made at the first line, so a line logged mid-game does not
  // allocate.
  static std::vector<LogLine> TakeCaptured();
  static std::span<const LogLine> Captured();
  static void ClearCaptured();

 private:
  static void Write(LogLevel level, std::string_view text);
};

}  // namespace engine
