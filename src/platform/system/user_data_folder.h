// Where saved progress lives: the platform's per-user application folder (app-private storage on a
// phone), unless the command line names another.
#pragma once

#include <string>

namespace engine {

// Empty when the platform offers no writable folder; the game then keeps progress in memory.
std::string UserDataFolder();

}  // namespace engine
