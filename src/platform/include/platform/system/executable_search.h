// Finds a program the way a shell would, along a PATH-style list of folders, without running a shell:
// the desktop's link opener must exist before a link is handed to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The first regular, executable file called `name` in the colon-separated folders of `searchPath`;
// empty entries mean the current folder, as for a shell. Nothing when there is none.
std::optional<std::string> FindExecutable(std::string_view name, std::string_view searchPath);

}  // namespace engine
