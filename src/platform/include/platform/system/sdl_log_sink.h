// Sends the application log to SDL's log, which is standard error on a desktop and logcat on a phone.
// A player's terminal is kept quiet: it gets the error lines only, unless the game was started to be
// verbose. Logcat, which developers read and players never see, gets every line; so do the capture
// that tests and the automation driver read, whatever is sent here.
#pragma once

namespace engine {

void SendLogToSdl(bool verbose);

}  // namespace engine
