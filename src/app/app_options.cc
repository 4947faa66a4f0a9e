/*
 * Turns argv into options through CLI11: the flags and options are bound to fields of the result,
 * so parsing writes straight into what the caller gets back. An exit code in that result tells the
 * caller to end the program; an empty one lets it run.
 */
#include "app/app_options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace app {

ParseResult ParseCommandLine(int argc, const char* const* argv) {
  ParseResult result;
  AppOptions& o = result.options;
  CLI::App cli{"Jetlane: fly a jet low over an endless highway of traffic.", "jetlane"};
  cli.add_flag("--headless", o.headless, "Run the game loop without a window, GPU or sound device");
  cli.add_flag("--automation", o.automation,
               "With --headless: answer JSON requests, one per line, on standard input and output");
  cli.add_option("--frames", o.frames, "Stop after N frames and exit")->check(CLI::NonNegativeNumber);
  cli.add_option("--scene", o.scene, "Start in this scene (\"MainMenu\" or \"Game\")");
  cli.add_option("--seed", o.seed, "Seed the random numbers, so a run repeats exactly");
  cli.add_option("--dt", o.dt, "Fixed frame time of the headless loop in seconds (default 1/60)")
      ->check(CLI::Range(0.0001f, 1.0f));
  cli.add_option("--data-dir", o.dataDir,
                 "Folder for saved progress (settings.db); default: the user data folder");
  cli.add_option("--lang", o.lang, "Language code (en, tr, es, pt, id, de, fr); default: the system's");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help as a ParseError too: exit prints the help and gives 0, while bad input
    // prints the error and gives a nonzero code.
    result.exitCode = cli.exit(error);
    return result;
  }
  if (o.automation && !o.headless) {
    std::fprintf(stderr, "jetlane: --automation needs --headless\n");
    result.exitCode = 2;
  }
  return result;
}

}  // namespace app
