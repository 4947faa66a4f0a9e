#include "app/replay/replay_library.h"

#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

#include "app/replay/replay_codec.h"
#include "platform/core/log.h"
#include "platform/system/plain_file.h"
#include "platform/system/saved_files.h"

namespace app {
namespace {

constexpr std::array<std::string_view, 3> kKeptNames{"last", "best1", "best2"};
// Hours of play fit in a few megabytes; a bigger file is no replay of ours.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

}  // namespace

bool ReplayLibrary::IsKeptName(std::string_view name) {
  for (std::string_view kept : kKeptNames)
    if (name == kept) return true;
  return false;
}

std::filesystem::path ReplayLibrary::PathOf(std::string_view name) const {
  if (!IsKeptName(name)) return std::filesystem::path(name);
  return folder_ / "replays" / (std::string(name) + ".jlr");
}

void ReplayLibrary::Keep(std::string_view name, const Replay& replay) const {
  if (folder_.empty() || !IsKeptName(name)) return;
  std::error_code error;
  std::filesystem::create_directories(folder_ / "replays", error);
  if (error) {
    engine::Log::Error("Replays: cannot make " + (folder_ / "replays").string() + ": " + error.message());
    return;
  }
  if (WriteReplayFile(PathOf(name), replay)) engine::SavedFiles::Changed();
}

bool WriteReplayFile(const std::filesystem::path& path, const Replay& replay) {
  return engine::WritePlainFile(path, ReplayCodec::Encode(replay));
}

std::optional<Replay> ReadReplayFile(const std::filesystem::path& path) {
  const auto refuse = [&](const std::string& why) {
    engine::Log::Error("Cannot replay " + path.string() + ": " + why);
    return std::nullopt;
  };
  std::error_code error;
  // A device or a pipe could feed bytes for ever; only a plain file of a sane size is read.
  switch (std::filesystem::status(path, error).type()) {
    case std::filesystem::file_type::regular:
      break;
    case std::filesystem::file_type::not_found:
      return refuse("there is no such file");
    case std::filesystem::file_type::directory:
      return refuse("it is a folder");
    case std::filesystem::file_type::none:
      return refuse(error.message());
    default:
      return refuse("it is not a plain file");
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return refuse(error.message());
  if (size > kMaxFileBytes) return refuse("it is too big to be a replay");
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) return refuse("it cannot be read");
  ReplayCodec::Decoded decoded = ReplayCodec::Decode(bytes);
  if (!decoded.replay) return refuse(decoded.error);
  return std::move(decoded.replay);
}

}  // namespace app
