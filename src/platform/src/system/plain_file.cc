/*
 * Replaces a file as a whole or leaves the old one in place. The bytes go to a neighbour ending in
 * ".partial", are flushed to the disk, and only then is that file renamed over the target. Each
 * failure is logged with its reason and returned as false.
 */
#include "platform/system/plain_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText() {
  return std::generic_category().message(errno);
}

// Every write, the flush to the disk and the close are checked: on a full disk any of them may be
// the first to fail.
bool WriteAll(const fs::path& path, std::string_view bytes, std::string& why) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) {
    why = ErrnoText();
    return false;
  }
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0 &&
                 fsync(fileno(out)) == 0;
  // Read before fclose runs, which may change errno.
  if (!written) why = ErrnoText();
  // The stream is closed even after a failed write, but the first failure keeps its reason.
  if (std::fclose(out) != 0 && written) {
    why = ErrnoText();
    written = false;
  }
  return written;
}

}  // namespace

// The link itself is examined, not what it points to, so a dangling link is refused too. A missing
// file is no obstacle, as writing creates it.
std::optional<std::string> WhyNotAPlainFile(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  switch (status.type()) {
    case fs::file_type::not_found:
    case fs::file_type::regular:
      return std::nullopt;
    case fs::file_type::directory:
      return "it is a folder";
    case fs::file_type::symlink:
      return "it is a link";
    case fs::file_type::none:
      return error.message();
    default:
      return "it is not a plain file";
  }
}

bool WritePlainFile(const fs::path& path, std::string_view bytes) {
  const auto refuse = [&path](const std::string& why) {
    Log::Error("Cannot write " + path.string() + ": " + why);
    return false;
  };
  fs::path partial = path;
  // Staying in the target's folder keeps the rename within one file system.
  partial += ".partial";
  for (const fs::path& target : {path, partial})
    if (const std::optional<std::string> why = WhyNotAPlainFile(target))
      return refuse(target == path ? *why : partial.filename().string() + " beside it: " + *why);
  std::string why;
  std::error_code error;
  if (!WriteAll(partial, bytes, why)) {
    fs::remove(partial, error);
    return refuse(why);
  }
  fs::rename(partial, path, error);
  if (error) {
    // The text is copied first because the remove below reuses the same error object.
    why = error.message();
    fs::remove(partial, error);
    return refuse(why);
  }
  return true;
}

}  // namespace engine
