/*
 * Searches a colon-separated list of folders, in order, for the first regular file of a given name
 * that this process may execute.
 */
#include "platform/system/executable_search.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace engine {
namespace {

bool IsExecutableFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> FindExecutable(std::string_view name, std::string_view searchPath) {
  // A name with a slash is already a path, so it is not searched for.
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  while (true) {
    const size_t colon = searchPath.find(':');
    // An empty entry means the current folder: "/bin::/opt" tries /bin, then ".", then /opt.
    const std::string_view folder = searchPath.substr(0, colon);
    const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / name;
    if (IsExecutableFile(candidate)) return candidate.string();
    if (colon == std::string_view::npos) return std::nullopt;
    searchPath.remove_prefix(colon + 1);
  }
}

}  // namespace engine
