// The files the game keeps between sessions (saved progress, replays, the window's place). On a
// desktop or a phone a write is on the disk when it returns; in a browser the files live in the
// page's memory and reach its lasting storage only when copied there, so whoever has written one
// says so here, and the page copies them soon after.
#pragma once

namespace engine {

class SavedFiles {
 public:
  // A saved file was written, renamed or removed.
  static void Changed();
};

}  // namespace engine
