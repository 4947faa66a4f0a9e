/*
 * Records SIGTERM and SIGINT in a flag for the program to poll once Install has run.
 */
#include "platform/system/end_request.h"

#include <signal.h>

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t received = 0;

void Note(int signal) {
  received = signal;
}

}  // namespace

void EndRequest::Install() {
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a read waiting for input returns
  for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

// Zero means no signal yet; a recorded one stays, and a later one replaces it.
std::optional<int> EndRequest::Signal() {
  if (received == 0) return std::nullopt;
  return static_cast<int>(received);
}

}  // namespace engine
