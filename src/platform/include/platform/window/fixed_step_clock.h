// Turns the real time between passes of the window loop into whole game frames of 1/60 s. The race's
// rules step per frame without scaling by its time, so a game that framed at the display's rate
// would fly faster on a faster display; at a fixed 60 a second every machine plays the same.
#pragma once

namespace engine {

class FixedStepClock {
 public:
  static constexpr double kStep = 1.0 / 60;
  // Beyond this many frames due at once (the window dragged, the machine busy) the rest is dropped,
  // so the game does not leap.
  static constexpr int kMaxSteps = 15;

  // Adds the real time that passed and returns how many game frames are due now.
  int Advance(double realSeconds);
  // Real time until the next frame is due.
  double untilNextStep() const { return kStep - banked_; }

 private:
  double banked_ = 0;
};

}  // namespace engine
