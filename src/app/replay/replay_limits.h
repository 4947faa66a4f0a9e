// What a replay can hold, shared by the writer, the reader and what feeds them: the game takes only
// what it can record, the recorder stops where the reader would refuse, and so every file the game
// writes plays back.
#pragma once

#include <cstddef>
#include <cstdint>

namespace app::replay_limits {

// Longer than any line the automation driver takes from a test, and far shorter than a hostile file
// would like. The driver refuses longer lines.
inline constexpr size_t kMaxRequestBytes = 4096;
// A day of play at 60 frames a second: longer than any session, short enough that no count in a
// hostile file makes the player loop for ever. A recording stops there.
inline constexpr uint64_t kMaxFrames = 60ull * 60 * 60 * 24;
// Hours of play fit in a few megabytes; a bigger file is no replay of ours, and a recording stops
// before it would grow past this.
inline constexpr uint64_t kMaxFileBytes = 64u << 20;
// Pointer positions in screen pixels; the driver refuses a drag that would reach beyond.
inline constexpr float kMaxPointerCoordinate = 1e6f;
// What reaches the game before one frame; a recording stops at a frame that brings more.
inline constexpr uint64_t kMaxEventsInFrame = 100'000;
inline constexpr uint64_t kMaxSavedKeys = 100'000;
inline constexpr size_t kMaxSceneName = 64;
inline constexpr int kMaxScreenSide = 16384;

}  // namespace app::replay_limits
