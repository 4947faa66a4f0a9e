// The ears of the game. Holds the master volume every sound is heard at, which the settings panel's
// slider drives; each audio system starts at full volume.
#pragma once

namespace engine {

class AudioListener {
 public:
  static float volume();
  // Clamped to [0, 1]; a NaN (from a damaged save) reads as silence rather than reaching the device.
  static void SetVolume(float volume);
};

}  // namespace engine
