// Runs the real program for end-to-end tests: arguments passed as they are (no shell), standard input
// fed from a string, standard output and error collected together.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::string& input = {});

}  // namespace testing_support
