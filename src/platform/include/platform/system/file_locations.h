// Where the game's files are: the one place that knows. Saved progress lives in the platform's
// per-user application folder (app-private storage on a phone) unless the command line names another;
// the files the game ships with (the font) are opened through SDL, which reads a phone's package
// assets by a relative name, and on the desktop are found beside the program or where the system's
// packages put them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Empty when the platform offers no writable folder; the game then keeps progress in memory.
std::string UserDataFolder();

// The first place SDL can open `relativePath` from, a path relative to the game's files: beside the
// program, then the working folder (a phone's package assets), then `systemPath` when one is given.
// None when it is nowhere.
std::optional<std::string> FindShippedFile(std::string_view relativePath, std::string_view systemPath = {});
// Every place of those that SDL can open it from, in that order, for a file that may turn out damaged
// once read, so the next one can be tried.
std::vector<std::string> ShippedFileCandidates(std::string_view relativePath,
                                               std::string_view systemPath = {});

}  // namespace engine
