// A run's figures as tools read them while it goes and once it is priced: how it stands (health, the
// craft's end flags), what it has done (distance, score, near misses, coins, stars) and, once the
// results screen has priced it, the money by pricing line. For the balance simulator, which reads
// them every frame, so they are plain numbers rather than JSON.
#pragma once

#include <optional>

namespace game {

struct RunFigures {
  int health = 0;
  bool isFinal = false;
  bool isCrash = false;
  bool isTimeUp = false;
  bool isFinish = false;
  bool isUnFinish = false;
  float distance = 0;
  float score = 0;
  int nearMisses = 0;
  int coins = 0;
  int stars = 0;
  int starsNeeded = 0;
  int zorluk = 1;
  float kalanTime = 0;  // a career run's time left
  // The results screen's pricing, once it shows.
  struct Pricing {
    int distance, coins, highSpeed, nearMisses, oppositeLane, finish, total;
  };
  std::optional<Pricing> pricing;
};

// Nothing outside the race.
std::optional<RunFigures> CurrentRunFigures();

}  // namespace game
