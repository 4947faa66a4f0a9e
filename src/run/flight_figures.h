// What an aircraft's upgrade levels make of its flight: its top speed, its acceleration and its
// agility. The craft flies by these figures and the garage shows them, so both come from here.
#pragma once

namespace game {

struct FlightFigures {
  // The speed the throttle reaches at full, in the craft's own units (the HUD shows four times it).
  float topSpeed = 0;
  // What a frame adds to the speed at the bottom of the acceleration curve.
  float acceleration = 0;
  // How quickly the craft answers the joystick at speed.
  float agility = 0;

  static FlightFigures AtLevels(float engineLevel, float manoeuvreLevel);
  // At the levels a run of that aircraft reads from the saved progress.
  static FlightFigures Of(int aircraft);
};

}  // namespace game
