#include "app/session/app_options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "build_settings.h"
#include "platform/system/system_language.h"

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
  CLI::Option* dt = cli.add_option("--dt", o.dt,
                                   "Fixed frame time in seconds (default 1/60; unless given, the window runs "
                                   "60 frames a second of real time)")
                        ->check(CLI::Range(0.0001f, 1.0f));
  cli.add_option("--data-dir", o.dataDir,
                 "Folder for saved progress (settings.db); default: the user data folder");
  cli.set_version_flag("--version", std::string("jetlane ") + engine::build_settings::kVersion,
                       "Print the version and exit");
  cli.add_flag("--verbose", o.verbose, "Print the game's info lines on standard error too, not only errors");
  cli.add_option("--lang", o.lang,
                 "Language code, e.g. it or pt-BR (texts in " + engine::SystemLanguage::TranslatedCodes() +
                     "); default: the system's")
      ->check(CLI::Validator(
          [](const std::string& code) {
            if (engine::SystemLanguage::IsLanguageCode(code)) return std::string();
            return "\"" + code +
                   "\" is not a language code: give two or three letters, optionally with a region (it, "
                   "pt-BR)";
          },
          "CODE"))
      ->type_name("CODE");
  std::vector<std::string> adModes;
  for (engine::LocalAdMode mode : engine::LocalAdNetwork::kModes)
    adModes.emplace_back(engine::LocalAdNetwork::ModeName(mode));
  cli.add_option_function<std::string>(
         "--ads", [&o](const std::string& mode) { o.ads = *engine::LocalAdNetwork::ParseMode(mode); },
         "What the local ad network serves: fill, none, fail-load or fail-open (default fill)")
      ->check(CLI::IsMember(adModes));
  cli.add_option(
      "--screenshot", o.screenshot,
      "Window: draw --frames frames (default 1) at the fixed --dt, write the last as this PNG file, exit");
  cli.add_option("--render-scale", o.renderScale,
                 "Window: draw the 3D view at this share of the resolution (0.25 to 1), the HUD at full")
      ->check(CLI::Range(0.25f, 1.0f));
  cli.add_option("--export-sounds", o.exportSounds,
                 "Write every sound of the game as a WAV file into DIR (created when missing) and exit")
      ->type_name("DIR");
  cli.add_option(
         "--export-icons", o.exportIcons,
         "Write the game's icon in every size as PNG files into DIR, laid out as an icon theme, and exit")
      ->type_name("DIR");
  cli.add_option("--record", o.record, "Write a replay of the whole session to FILE when it ends")
      ->type_name("FILE");
  cli.add_option("--replay", o.replay,
                 "Play a replay back (FILE, or last, best1, best2 from the data folder) and check it ends as "
                 "recorded")
      ->type_name("FILE");
  cli.add_flag("--autopilot", o.autopilot, "The autopilot flies the craft in every run");
  CLI::Option* simulate =
      cli.add_option("--simulate", o.simulate,
                     "Fly RUNS seeded runs headless with the autopilot, on scratch stores, and write one CSV "
                     "line per run")
          ->type_name("RUNS")
          ->check(CLI::Range(1, 1'000'000));
  const auto simulation = [&](CLI::Option* option) { return option->needs(simulate)->group("Simulation"); };
  simulation(
      cli.add_option("--mode", o.simulateMode, "Simulation: 0 career, 1 one-way, 2 two-way (default 2)")
          ->check(CLI::Range(0, 2)));
  simulation(cli.add_option("--level", o.simulateLevel, "Simulation: the career level (default 1)")
                 ->check(CLI::Range(1, 10000)));
  simulation(cli.add_option("--aircraft", o.simulateAircraft, "Simulation: the aircraft, 0 to 4 (default 0)")
                 ->check(CLI::Range(0, 4)));
  simulation(cli.add_option_function<std::string>(
                    "--upgrades",
                    [&o](const std::string& levels) { o.simulateTopUpgrades = levels == "top"; },
                    "Simulation: the aircraft's upgrades as on a first start or at the top (first, top)")
                 ->check(CLI::IsMember({"first", "top"})));
  simulation(cli.add_option("--jobs", o.simulateJobs, "Simulation: processes at once (default: the cores)")
                 ->check(CLI::Range(1, 256)));
  simulation(cli.add_option("--max-minutes", o.simulateMaxMinutes,
                            "Simulation: end a run still going after this much game time (default 5)")
                 ->check(CLI::Range(0.1f, 600.0f)));
  cli.add_flag("!--no-vsync", o.vsync, "Window: do not wait for the display between frames (for measuring)");
  cli.add_flag("--gles", o.gles, "Window: draw through OpenGL ES 3.0, as a phone does")
      ->envname("JETLANE_GLES");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    result.exitCode = cli.exit(error);
    return result;
  }
  o.fixedFrameTime = dt->count() > 0 || !o.screenshot.empty();
  if (o.headless && !o.screenshot.empty()) {
    std::fprintf(stderr, "jetlane: --screenshot needs the game window; drop --headless\n");
    result.exitCode = 2;
  }
  if (!o.replay.empty() && (o.automation || !o.record.empty() || o.autopilot)) {
    std::fprintf(
        stderr,
        "jetlane: --replay plays a recorded session; it takes no --automation, --record or --autopilot\n");
    result.exitCode = 2;
  }
  if (o.automation && !o.headless) {
    std::fprintf(stderr, "jetlane: --automation needs --headless\n");
    result.exitCode = 2;
  }
  return result;
}

}  // namespace app
