// A strip of the standard banner size at the top of the screen. It shows whatever its last
// successful load brought; a load that brings nothing leaves it as it was and reports nothing.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class AdNetwork;

class BannerAdvert {
 public:
  BannerAdvert(const BannerAdvert&) = delete;
  BannerAdvert& operator=(const BannerAdvert&) = delete;
  // Takes the banner off the screen.
  ~BannerAdvert();

  const std::string& unitId() const { return unitId_; }
  uint64_t id() const { return id_; }
  // Asks for a new advert to show in this strip.
  void Load();
  // Showing an advert now.
  bool filled() const { return filled_; }

 private:
  friend class AdNetwork;
  BannerAdvert(AdNetwork& network, uint64_t id, std::string unitId);

  AdNetwork& network_;
  uint64_t id_;
  std::string unitId_;
  bool filled_ = false;
};

}  // namespace engine
