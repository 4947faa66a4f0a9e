// The player's money: every payout and purchase goes through here, so a tampered or huge balance
// saturates instead of wrapping round into debt.
#pragma once

namespace game {

int Money();
// Adds (or, negative, takes away) money; the balance stays within 0 and the int range.
void AddMoney(long long amount);

}  // namespace game
