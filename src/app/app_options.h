// What the command line asks of the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
  bool headless = false;
  bool automation = false;        // JSON-lines driver on stdin/stdout (headless only)
  std::optional<int64_t> frames;  // stop after this many frames
  std::string scene;              // first scene; the game's own start scene when empty
  std::optional<uint64_t> seed;
  float dt = 1.0f / 60;  // fixed frame time of the headless loop
  std::string dataDir;   // the user data folder when empty
  std::string lang;      // the system language when empty
};

// Parses argv. On --help or bad input it prints what it has to say and returns the exit code.
struct ParseResult {
  AppOptions options;
  std::optional<int> exitCode;
};
ParseResult ParseCommandLine(int argc, const char* const* argv);

}  // namespace app
