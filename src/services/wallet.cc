/*
 * Reads the saved balance and adds to it in 64 bits, clamping the sum before narrowing it to int.
 */
#include "services/wallet.h"

#include <algorithm>
#include <climits>

#include "services/settings_keys.h"

namespace game {

int Money() {
  return Read(kMoney);
}

void AddMoney(long long amount) {
  const long long balance = static_cast<long long>(Money()) + amount;
  Write(kMoney.key, static_cast<int>(std::clamp<long long>(balance, 0, INT_MAX)));
}

}  // namespace game
