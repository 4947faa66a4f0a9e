// Helpers for the ad network tests: ask for an advert, and write down what an advert reports.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_network.h"

namespace engine::testing {

// `into` receives the advert, and `error` why there is none, when the network delivers the answer.
template <class Advert>
void Request(AdNetwork& network, std::unique_ptr<Advert>& into, std::optional<AdError>* error = nullptr) {
  network.Load<Advert>("unit", [&into, error](std::unique_ptr<Advert> advert, std::optional<AdError> why) {
    into = std::move(advert);
    if (error) *error = std::move(why);
  });
}

// Events arrive as "<name> closed", "<name> failed: <error>" and, from Earned, "<name> earned".
class AdvertJournal {
 public:
  void Watch(FullScreenAdvert& advert, const std::string& name) {
    advert.onClosed = [this, name] { lines.push_back(name + " closed"); };
    advert.onFailedToOpen = [this, name](const AdError& error) {
      lines.push_back(name + " failed: " + error.text);
    };
  }
  std::function<void()> Earned(const std::string& name) {
    return [this, name] { lines.push_back(name + " earned"); };
  }

  std::vector<std::string> lines;
};

}  // namespace engine::testing
