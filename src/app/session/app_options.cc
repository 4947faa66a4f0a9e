/*
 * Turns the command line into an AppOptions and, when the program should not go on, an exit code.
 * Options write straight into the result while CLI11 parses; validators refuse a bad single value
 * first, and rules between options are checked after the parse, when everything given is known. A
 * parse error, help or the version returns at once, while broken rules between options each print
 * their line and set exit code 2, so several can be reported in one go.
 */
#include "app/session/app_options.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "build_settings.h"
#include "platform/system/plain_file.h"
#include "platform/system/system_language.h"
#include "services/settings_keys.h"

namespace app {
namespace {

// A NaN passes every range check, since it compares false with anything: each float option is
// first checked to be a number at all.
const CLI::Validator kFinite(
    [](std::string& input) -> std::string {
      double value = 0;
      // Text that is no number passes here and is left to the checks and the conversion that
      // follow.
      if (CLI::detail::lexical_cast(input, value) && !std::isfinite(value))
        return "Value " + input + " is not a finite number";
      return {};
    },
    "");

// An empty value would read as the option not given at all.
const CLI::Validator kNotEmpty(
    [](std::string& input) -> std::string { return input.empty() ? "the value is empty" : ""; }, "");

// What the program writes there replaces only a plain file: never a device, a pipe, a folder or a link.
const CLI::Validator kPlainFileOrNone(
    [](std::string& input) -> std::string {
      const std::optional<std::string> why = engine::WhyNotAPlainFile(input);
      return why ? input + ": " + *why + "; give the path of a plain file, or of none yet" : "";
    },
    "");

// Whole numbers as written, without a sign where none is allowed: the stream conversions would wrap
// -1 round to the largest value, or take a value past the type's end as its end.
template <class T>
CLI::Validator WholeNumber(T least) {
  return CLI::Validator(
      [least](std::string& input) -> std::string {
        T value{};
        const char* end = input.data() + input.size();
        const auto [last, error] = std::from_chars(input.data(), end, value);
        // All three tests are needed: "12x" stops before the end, a number too large gives an
        // error, and -1 parses for a signed type but lies below the least. For an unsigned type
        // from_chars takes no minus sign at all.
        if (error == std::errc() && last == end && value >= least) return {};
        return "Value " + input + " is not a whole number from " + std::to_string(least) + " to " +
               std::to_string(std::numeric_limits<T>::max());
      },
      "");
}

// A value echoed back in an error line is cut short, so a pasted megabyte does not fill the terminal.
constexpr size_t kLongestWordShown = 40;

std::string ClipLongWords(std::string_view text) {
  std::string clipped;
  size_t word = 0;
  for (const char c : text) {
    // isspace is undefined for a negative char, hence the cast. A word of 100 letters comes out as
    // its first 40 and one "...", added at the 41st; the next space starts the count again.
    word = std::isspace(static_cast<unsigned char>(c)) ? 0 : word + 1;
    if (word <= kLongestWordShown) clipped += c;
    if (word == kLongestWordShown + 1) clipped += "...";
  }
  return clipped;
}

std::string FailureMessage(const CLI::App* cli, const CLI::Error& error) {
  return ClipLongWords(CLI::FailureMessage::simple(cli, error));
}

// The options a replay brings along itself, which --replay would otherwise drop without a word.
constexpr std::array<const char*, 5> kRecordedInReplay{"--seed", "--scene", "--dt", "--lang", "--ads"};

}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
  ParseResult result;
  AppOptions& o = result.options;
  CLI::App cli{"Jetlane: fly a jet low over an endless highway of traffic.", "jetlane"};
  cli.add_flag("--headless", o.headless, "Run the game loop without a window, GPU or sound device");
  cli.add_flag("--automation", o.automation,
               "With --headless: answer JSON requests, one per line, on standard input and output");
  // Set on the parser itself, so the clipping covers the parse errors that cli.exit prints below.
  cli.failure_message(FailureMessage);
  cli.add_option("--frames", o.frames, "Stop after N frames and exit")->check(WholeNumber<int64_t>(0));
  cli.add_option("--scene", o.scene, "Start in this scene (\"MainMenu\" or \"Game\")")->check(kNotEmpty);
  cli.add_option("--seed", o.seed, "Seed the random numbers, so a run repeats exactly")
      ->check(WholeNumber<uint64_t>(0));
  // The pointer is kept to ask after the parse whether --dt was given at all.
  CLI::Option* dt = cli.add_option("--dt", o.dt,
                                   "Fixed frame time in seconds (default 1/60; unless given, the window runs "
                                   "60 frames a second of real time)")
                        ->check(kFinite)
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
  // The check runs before this function, so ParseMode only sees names that ModeName gave for
  // kModes; a name it did not know would make the dereference undefined.
  cli.add_option_function<std::string>(
         "--ads", [&o](const std::string& mode) { o.ads = *engine::LocalAdNetwork::ParseMode(mode); },
         "What the local ad network serves: fill, none, fail-load or fail-open (default fill)")
      ->check(CLI::IsMember(adModes));
  cli.add_option(
         "--screenshot", o.screenshot,
         "Window: draw --frames frames (default 1) at the fixed --dt, write the last as this PNG file, exit")
      ->check(kNotEmpty)
      ->check(kPlainFileOrNone);
  cli.add_option("--render-scale", o.renderScale,
                 "Window: draw the 3D view at this share of the resolution (0.25 to 1), the HUD at full")
      ->check(kFinite)
      ->check(CLI::Range(0.25f, 1.0f));
  // Names a folder, so the plain-file check of --screenshot and --record does not fit here.
  cli.add_option("--export-sounds", o.exportSounds,
                 "Write every sound of the game as a WAV file into DIR (created when missing) and exit")
      ->type_name("DIR")
      ->check(kNotEmpty);
  cli.add_option(
         "--export-icons", o.exportIcons,
         "Write the game's icon in every size as PNG files into DIR, laid out as an icon theme, and exit")
      ->type_name("DIR")
      ->check(kNotEmpty);
  // Checked here so that a bad path is refused before the game starts; ReplayStream::Open looks
  // again when it opens the file.
  cli.add_option("--record", o.record, "Write a replay of the whole session to FILE when it ends")
      ->type_name("FILE")
      ->check(kNotEmpty)
      ->check(kPlainFileOrNone);
  // No file check, since the name of a kept replay, such as last, is accepted too.
  cli.add_option("--replay", o.replay,
                 "Play a replay back (FILE, or last, best1, best2 from the data folder) and check it ends as "
                 "recorded")
      ->type_name("FILE")
      ->check(kNotEmpty);
  cli.add_flag("--autopilot", o.autopilot, "The autopilot flies the craft in every run");
  // A callback runs only when its flag is given, so with neither flag o.ghost keeps its initial
  // value and no change is asked for.
  cli.add_flag_callback(
      "--ghost", [&o] { o.ghost = true; },
      "In the endless modes, fly the mode's best run beside the player's as a see-through ghost, from now "
      "on (saved)");
  cli.add_flag_callback(
      "--no-ghost", [&o] { o.ghost = false; }, "Fly no ghost from now on (saved)");
  CLI::Option* simulate =
      cli.add_option("--simulate", o.simulate,
                     "Fly RUNS seeded runs headless with the autopilot, on scratch stores, and write one CSV "
                     "line per run")
          ->type_name("RUNS")
          ->check(CLI::Range(1, 1'000'000));
  // Given without --simulate, such an option is a parse error instead of being ignored, and the
  // help lists it under its own heading. A new simulation option has to pass through here to get
  // both.
  const auto simulation = [&](CLI::Option* option) { return option->needs(simulate)->group("Simulation"); };
  simulation(
      cli.add_option("--mode", o.simulateMode, "Simulation: 0 career, 1 one-way, 2 two-way (default 2)")
          ->check(CLI::Range(0, 2)));
  // The upper end follows the game's constant, so a change in the number of levels needs no edit
  // here.
  simulation(cli.add_option("--level", o.simulateLevel, "Simulation: the career level (default 1)")
                 ->check(CLI::Range(1, game::kHighestCareerLevel)));
  simulation(cli.add_option("--aircraft", o.simulateAircraft, "Simulation: the aircraft, 0 to 4 (default 0)")
                 ->check(CLI::Range(0, 4)));
  // The check leaves only first and top, so a value other than top can be read as first.
  simulation(cli.add_option_function<std::string>(
                    "--upgrades",
                    [&o](const std::string& levels) { o.simulateTopUpgrades = levels == "top"; },
                    "Simulation: the aircraft's upgrades as on a first start or at the top (first, top)")
                 ->check(CLI::IsMember({"first", "top"})));
  simulation(cli.add_option("--jobs", o.simulateJobs, "Simulation: threads at once (default: the cores)")
                 ->check(CLI::Range(1, 256)));
  simulation(cli.add_option("--max-minutes", o.simulateMaxMinutes,
                            "Simulation: end a run still going after this much game time (default 5)")
                 ->check(kFinite)
                 ->check(CLI::Range(0.1f, 600.0f)));
  // The leading ! makes the flag store false: o.vsync is cleared when --no-vsync is given and
  // keeps its initial value otherwise.
  cli.add_flag("!--no-vsync", o.vsync, "Window: do not wait for the display between frames (for measuring)");
  // The environment variable counts only when the flag is not on the command line.
  cli.add_flag("--gles", o.gles, "Window: draw through OpenGL ES 3.0, as a phone does")
      ->envname("JETLANE_GLES");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for --help and --version as well; exit prints what fits and gives 0 for those,
    // nonzero for a real error. The rules below are skipped, since the options may be only partly
    // filled.
    result.exitCode = cli.exit(error);
    return result;
  }
  // Asks whether --dt was given, not what it holds: naming the default outright still fixes the
  // frame time. A screenshot fixes it too, with or without --dt.
  o.fixedFrameTime = dt->count() > 0 || !o.screenshot.empty();
  if (o.headless && !o.screenshot.empty()) {
    std::fprintf(stderr, "jetlane: --screenshot needs the game window; drop --headless\n");
    result.exitCode = 2;
  }
  if (!o.replay.empty() && (o.automation || !o.record.empty() || o.autopilot || o.ghost)) {
    std::fprintf(
        stderr,
        "jetlane: --replay plays a recorded session; it takes no --automation, --record, --autopilot "
        "or --ghost\n");
    result.exitCode = 2;
  }
  // count throws for an unknown name, so each entry of kRecordedInReplay must be an option defined
  // above. One line is printed for each option to drop: "--replay last --seed 5 --dt 0.02" prints
  // two.
  for (const char* recorded : kRecordedInReplay)
    if (!o.replay.empty() && cli.count(recorded) > 0) {
      std::fprintf(
          stderr,
          "jetlane: --replay plays the session with the seed, scene, frame time, language and adverts "
          "it was recorded with; drop %s\n",
          recorded);
      result.exitCode = 2;
    }
  // Counted rather than read from o.ghost, which can hold just one of the two answers.
  if (cli.count("--ghost") > 0 && cli.count("--no-ghost") > 0) {
    std::fprintf(stderr, "jetlane: --ghost and --no-ghost ask for opposites; give one of them\n");
    result.exitCode = 2;
  }
  if (o.automation && !o.headless) {
    std::fprintf(stderr, "jetlane: --automation needs --headless\n");
    result.exitCode = 2;
  }
  return result;
}

}  // namespace app
