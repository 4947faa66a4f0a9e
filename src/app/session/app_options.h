// What the command line asks of the program.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "platform/ads/local_ad_network.h"

namespace app {

struct AppOptions {
  bool headless = false;
  bool automation = false;        // JSON-lines driver on stdin/stdout (headless only)
  std::optional<int64_t> frames;  // stop after this many frames
  std::string scene;              // first scene; the game's own start scene when empty
  std::optional<uint64_t> seed;
  float dt = 1.0f / 60;  // frame time of the headless loop, and of the window when fixedFrameTime
  std::string dataDir;   // the user data folder when empty
  std::string lang;      // the system language when empty; a language code (SystemLanguage::IsLanguageCode)
  bool verbose = false;  // info lines to the terminal too, not only errors
  engine::LocalAdMode ads = engine::LocalAdMode::Fill;  // what the local ad network serves
  // The game window.
  std::string screenshot;            // write the last of --frames (default 1) as a PNG here and exit
  float renderScale = 1;             // share of the resolution the 3D view is drawn at, 0.25 to 1
  bool vsync = true;                 // wait for the display between frames
  bool gles = false;                 // draw through OpenGL ES 3.0, as a phone does (--gles or JETLANE_GLES=1)
  glm::ivec2 windowSize{1280, 720};  // the window's size when it first opens
  bool fixedFrameTime = false;  // frames advance by --dt rather than the real time (--dt or --screenshot)
  std::string exportSounds;     // write every sound as a WAV file into this folder and exit
  std::string exportIcons;      // write the icon in every size into this folder and exit
  // Replays and the autopilot.
  std::string record;      // stream the session's replay to this file as it is played
  std::string replay;      // play this replay (or "last", "best1", "best2") back and exit
  bool autopilot = false;  // the autopilot flies every run
  // Saved as the "ghost" setting when given: the best endless run flies beside the player's.
  std::optional<bool> ghost;
  // The balance simulator: this many seeded runs flown by the autopilot, one CSV line each.
  std::optional<int> simulate;
  int simulateMode = 2;              // 0 career, 1 endless one-way, 2 endless two-way
  int simulateLevel = 1;             // the career level flown
  int simulateAircraft = 0;          // 0 to 4
  bool simulateTopUpgrades = false;  // every upgrade at its top level, else as on a first start
  int simulateJobs = 0;              // threads at once; 0 for the machine's cores
  float simulateMaxMinutes = 5;      // game time after which a run still going is ended and marked capped
};

// Parses argv. On --help or bad input it prints what it has to say and returns the exit code.
struct ParseResult {
  AppOptions options;
  std::optional<int> exitCode;
};
ParseResult ParseCommandLine(int argc, const char* const* argv);

}  // namespace app
