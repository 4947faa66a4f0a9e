// Sends the application log to SDL's log, which is standard error on a desktop and logcat on a phone.
#pragma once

namespace engine {

void SendLogToSdl();

}  // namespace engine
