// Runs the real program's automation driver for end-to-end tests: a fresh data folder, the requests
// written one per line, and the answers read back (standard error, where the log goes, is mixed into
// the output, so only lines that open with '{' are answers).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"

namespace testing_support {

struct AutomationRun {
  int exitCode = -1;
  std::string output;
  std::vector<nlohmann::json> answers;
};

inline std::vector<nlohmann::json> ParseAnswers(const std::string& output) {
  std::vector<nlohmann::json> answers;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.front() == '{') answers.push_back(nlohmann::json::parse(line, nullptr, false));
  return answers;
}

// The folder a test's saved progress lives in, named after the test.
inline std::filesystem::path SessionFolder(const std::string& name) {
  return std::filesystem::path(::testing::TempDir()) / ("jetlane-" + name);
}

// Runs one session on the progress a folder holds, as a player's next launch would.
inline AutomationRun ContinueAutomation(const std::filesystem::path& dir,
                                        const std::vector<nlohmann::json>& requests,
                                        std::vector<std::string> arguments) {
  std::filesystem::create_directories(dir);
  std::vector<std::string> command = {JETLANE_BINARY, "--headless", "--automation", "--data-dir",
                                      dir.string()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::string input;
  for (const nlohmann::json& request : requests) input += request.dump() + "\n";
  const ProgramRun run = RunProgram(command, input);
  return {run.exitCode, run.output, ParseAnswers(run.output)};
}

// A session on a fresh device: `name` keeps each test's saved progress apart; `arguments` follow
// --headless --automation.
inline AutomationRun RunAutomation(const std::string& name, const std::vector<nlohmann::json>& requests,
                                   std::vector<std::string> arguments = {"--scene", "Game", "--seed", "5"}) {
  const std::filesystem::path dir = SessionFolder(name);
  std::filesystem::remove_all(dir);
  return ContinueAutomation(dir, requests, std::move(arguments));
}

// The start of a scripted two-way run: the mode set, the race loaded, full throttle, half a second's
// lean to the right, then the stick let go.
inline std::vector<nlohmann::json> TwoWayRunUnderWay() {
  return {
      {{"cmd", "settings.set"}, {"key", "mod"}, {"int", 2}},
      {{"cmd", "load"}, {"scene", "Game"}},
      {{"cmd", "slider"}, {"path", "controlCanvas/throttleSlider"}, {"value", 1}},
      {{"cmd", "joystick"}, {"x", 0.3}, {"y", -1}},
      {{"cmd", "step"}, {"frames", 30}},
      {{"cmd", "joystick"}, {"x", 0}, {"y", 0}},
  };
}

// `start`'s requests, then `rest`'s.
inline std::vector<nlohmann::json> Then(std::vector<nlohmann::json> start,
                                        const std::vector<nlohmann::json>& rest) {
  start.insert(start.end(), rest.begin(), rest.end());
  return start;
}

}  // namespace testing_support
