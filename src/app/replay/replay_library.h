// Where the game keeps replays of its own: the last ended run and the best run of each endless mode,
// in a "replays" folder inside the data folder, under names of its own choosing, so nothing a replay
// holds decides where a file goes. `--replay last`, `best1` and `best2` find them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/replay/replay.h"

namespace app {

class ReplayLibrary {
 public:
  // Under `dataFolder`; keeps nothing when the folder is empty (no user data folder).
  explicit ReplayLibrary(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

  // "last", "best1" and "best2" name the kept replays; anything else is a file's path as given.
  static bool IsKeptName(std::string_view name);
  // The kept name of the best run of an endless mode ("mod"); none for the career, which keeps none.
  static std::optional<std::string_view> BestNameOf(int mode);
  std::filesystem::path PathOf(std::string_view name) const;

  // Writes an encoded replay beside the kept file and renames it over that one, so a crash mid-write
  // leaves the old one whole. Logs one error line when the folder cannot take it.
  void Keep(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path folder_;
};

// Writes an encoded replay to `path` through a file beside it; false, after one error line, when it
// cannot.
bool WriteReplayFile(const std::filesystem::path& path, std::string_view bytes);

// The replay in `path`, or what is wrong with the file, said in no log.
struct ReplayFile {
  std::optional<Replay> replay;
  std::string error;
  bool missing = false;  // there is no such file
};
ReplayFile LoadReplayFile(const std::filesystem::path& path);

// The replay in `path`; nothing, after one error line naming the file and what is wrong with it.
std::optional<Replay> ReadReplayFile(const std::filesystem::path& path);

}  // namespace app
