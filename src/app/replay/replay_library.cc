/*
 * Maps replay names to paths and moves encoded replays to and from disk. Keep writes only under
 * the kept names, while loading takes any path. LoadReplayFile does the checking and reports
 * through its result; ReadReplayFile wraps it and adds the log line.
 */
#include "app/replay/replay_library.h"

#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

#include "app/replay/replay_codec.h"
#include "app/replay/replay_limits.h"
#include "platform/core/log.h"
#include "platform/system/plain_file.h"
#include "platform/system/saved_files.h"
#include "services/run_mode.h"

namespace app {
namespace {

// BestNameOf picks entries 1 and 2 by position, so the order matters.
constexpr std::array<std::string_view, 3> kKeptNames{"last", "best1", "best2"};

}  // namespace

bool ReplayLibrary::IsKeptName(std::string_view name) {
  for (std::string_view kept : kKeptNames)
    if (name == kept) return true;
  return false;
}

std::optional<std::string_view> ReplayLibrary::BestNameOf(int mode) {
  const std::optional<game::IntKey> best = game::BestScoreKey(game::RunModeOf(mode));
  if (!best) return std::nullopt;
  return best->name == game::kBest1.key.name ? kKeptNames[1] : kKeptNames[2];
}

std::filesystem::path ReplayLibrary::PathOf(std::string_view name) const {
  // With a folder "data", "best1" becomes data/replays/best1.jlr; a name such as "runs/a.jlr" is
  // returned untouched.
  if (!IsKeptName(name)) return std::filesystem::path(name);
  return folder_ / "replays" / (std::string(name) + ".jlr");
}

void ReplayLibrary::Keep(std::string_view name, std::string_view bytes) const {
  if (folder_.empty() || !IsKeptName(name)) return;
  std::error_code error;
  std::filesystem::create_directories(folder_ / "replays", error);
  if (error) {
    engine::Log::Error("Replays: cannot make " + (folder_ / "replays").string() + ": " + error.message());
    return;
  }
  // The change is announced only once the write has succeeded.
  if (WriteReplayFile(PathOf(name), bytes)) engine::SavedFiles::Changed();
}

bool WriteReplayFile(const std::filesystem::path& path, std::string_view bytes) {
  return engine::WritePlainFile(path, bytes);
}

ReplayFile LoadReplayFile(const std::filesystem::path& path) {
  ReplayFile file;
  // Moves the local result out, so a call to refuse must be the last use of file.
  const auto refuse = [&](std::string why) {
    file.error = std::move(why);
    return std::move(file);
  };
  std::error_code error;
  // A device or a pipe could feed bytes for ever; only a plain file of a sane size is read.
  switch (std::filesystem::status(path, error).type()) {
    case std::filesystem::file_type::regular:
      break;
    case std::filesystem::file_type::not_found:
      file.missing = true;
      return refuse("there is no such file");
    case std::filesystem::file_type::directory:
      return refuse("it is a folder");
    case std::filesystem::file_type::none:
      // The type none means that status itself failed, and error then holds the reason.
      return refuse(error.message());
    default:
      return refuse("it is not a plain file");
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return refuse(error.message());
  // Tested before the read, because the whole file is loaded into memory.
  if (size > replay_limits::kMaxFileBytes) return refuse("it is too big to be a replay");
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened has its fail bit set without end of file, and is refused here.
  if (!in && !in.eof()) return refuse("it cannot be read");
  ReplayCodec::Decoded decoded = ReplayCodec::Decode(bytes);
  if (!decoded.replay) return refuse(std::move(decoded.error));
  file.replay = std::move(decoded.replay);
  return file;
}

std::optional<Replay> ReadReplayFile(const std::filesystem::path& path) {
  ReplayFile file = LoadReplayFile(path);
  if (!file.replay) engine::Log::Error("Cannot replay " + path.string() + ": " + file.error);
  // A member is not moved implicitly on return, so the move spares a copy of the replay.
  return std::move(file.replay);
}

}  // namespace app
