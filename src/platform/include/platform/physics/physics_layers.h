// Which layers' colliders meet, and what each layer is called. The scene content authors it, so the
// recycling volume can sweep up vehicle bodies and pickups while passing over the vehicles' own zones.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class PhysicsLayers {
 public:
  static constexpr int kCount = 32;
  static constexpr uint32_t kAllLayers = ~0u;

  // Every layer meets every layer, and none has a name.
  PhysicsLayers();

  // A layer's bit in a mask such as the one Raycast takes.
  static uint32_t Bit(int layer) { return 1u << Index(layer); }

  void SetName(int layer, std::string name) { names_[Index(layer)] = std::move(name); }
  const std::string& name(int layer) const { return names_[Index(layer)]; }
  // -1 when no layer carries that name.
  int NameToLayer(std::string_view name) const;

  // Symmetric: whether a meets b is whether b meets a.
  void SetMeets(int a, int b, bool meet);
  bool Meets(int a, int b) const { return (meets_[Index(a)] & Bit(b)) != 0; }
  // The bits of every layer that meets this one.
  uint32_t MetBy(int layer) const { return meets_[Index(layer)]; }

 private:
  static size_t Index(int layer) {
    assert(layer >= 0 && layer < kCount &&
           "object layers run from 0 to 31: fix the layer set in the scene content");
    return static_cast<size_t>(layer);
  }

  std::array<std::string, kCount> names_;
  // Bit b of entry a: layers a and b meet.
  std::array<uint32_t, kCount> meets_;
};

}  // namespace engine
