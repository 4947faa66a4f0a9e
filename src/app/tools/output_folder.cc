/*
 * Creates an output folder with the non-throwing filesystem call and reports failure as a printed
 * line and false.
 */
#include "app/tools/output_folder.h"

#include <cstdio>
#include <system_error>

namespace app {

bool MakeOutputFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // An existing folder also makes create_directories return false, so the error code decides.
  if (!error) return true;
  std::fprintf(stderr, "jetlane: cannot create the folder %s: %s\n", folder.c_str(), error.message().c_str());
  return false;
}

}  // namespace app
