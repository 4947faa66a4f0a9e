// A screen's hold on its reward's payout: registered with the advertising component while the screen
// lives, cleared when it goes, so a payout never reaches a screen that is gone. A screen that never
// registered (a second instance on its way out) clears nothing.
#pragma once

#include <functional>

#include "services/reklam_script.h"

namespace game {

class RewardPayout {
 public:
  RewardPayout() = default;
  RewardPayout(const RewardPayout&) = delete;
  RewardPayout& operator=(const RewardPayout&) = delete;
  ~RewardPayout() { Clear(); }

  void Register(ReklamScript::Reward reward, std::function<void()> payout) {
    if (!ReklamScript::Instance) return;
    ReklamScript::Instance->SetPayout(reward, std::move(payout));
    registered_ = true;
    reward_ = reward;
  }

 private:
  void Clear() {
    if (registered_ && ReklamScript::Instance) ReklamScript::Instance->ClearPayout(reward_);
  }

  bool registered_ = false;
  ReklamScript::Reward reward_{};
};

}  // namespace game
