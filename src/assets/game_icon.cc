#include "assets/game_icon.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>

namespace game::assets {
namespace {

// The picture in units of the icon's side, y down: horizon, road and jet.
constexpr float kMargin = 0.04f;
constexpr float kCornerRadius = 0.2f;
constexpr float kHorizon = 0.47f;
constexpr glm::vec2 kRoadTop{0.47f, 0.53f}, kRoadBottom{0.1f, 0.9f};  // left and right edge
constexpr glm::vec3 kSkyHigh{0.15f, 0.38f, 0.85f}, kSkyLow{0.62f, 0.8f, 0.98f};
constexpr glm::vec3 kVerge{0.28f, 0.6f, 0.3f}, kRoad{0.33f, 0.34f, 0.38f}, kLaneMark{0.96f, 0.95f, 0.88f};
constexpr glm::vec3 kJet{0.97f, 0.55f, 0.13f}, kCanopy{0.12f, 0.18f, 0.3f}, kShadow{0.1f, 0.1f, 0.12f};
// Dashes down the middle of the road, nearer ones longer, as perspective draws them.
constexpr std::array<glm::vec2, 3> kDashes = {{{0.5f, 0.54f}, {0.6f, 0.68f}, {0.76f, 0.92f}}};
// A delta wing seen from behind and above, nose toward the horizon.
constexpr std::array<glm::vec2, 8> kJetOutline = {{{0.5f, 0.24f},
                                                   {0.87f, 0.66f},
                                                   {0.63f, 0.645f},
                                                   {0.585f, 0.73f},
                                                   {0.415f, 0.73f},
                                                   {0.37f, 0.645f},
                                                   {0.13f, 0.66f},
                                                   {0.5f, 0.24f}}};
constexpr glm::vec2 kCanopyCentre{0.5f, 0.43f}, kCanopyRadii{0.035f, 0.085f};
constexpr glm::vec2 kShadowCentre{0.5f, 0.86f}, kShadowRadii{0.22f, 0.035f};
constexpr float kShadowOpacity = 0.45f;
// Samples a pixel side, so edges are smooth at 16 pixels as at 256.
constexpr int kSamples = 4;

bool InRoundedSquare(glm::vec2 p) {
  const float low = kMargin + kCornerRadius, high = 1 - kMargin - kCornerRadius;
  const glm::vec2 nearest = glm::clamp(p, glm::vec2(low), glm::vec2(high));
  return glm::distance(p, nearest) <= kCornerRadius;
}

bool InEllipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii) {
  const glm::vec2 d = (p - centre) / radii;
  return glm::dot(d, d) <= 1;
}

// Even-odd rule over a closed outline whose last point repeats its first.
bool InOutline(glm::vec2 p, std::span<const glm::vec2> outline) {
  bool inside = false;
  for (size_t i = 1; i < outline.size(); ++i) {
    const glm::vec2 a = outline[i - 1], b = outline[i];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

// How far down the road a point is, 0 at the horizon and 1 at the bottom edge.
float Nearness(float y) {
  return (y - kHorizon) / (1 - kHorizon);
}

glm::vec3 Ground(glm::vec2 p) {
  const float near = Nearness(p.y);
  const float left = kRoadTop.x + (kRoadBottom.x - kRoadTop.x) * near;
  const float right = kRoadTop.y + (kRoadBottom.y - kRoadTop.y) * near;
  if (p.x < left || p.x > right) return kVerge;
  const float dashHalfWidth = 0.005f + 0.022f * near;
  const bool onDash = std::any_of(kDashes.begin(), kDashes.end(),
                                  [&](glm::vec2 dash) { return p.y >= dash.x && p.y <= dash.y; });
  if (onDash && std::abs(p.x - 0.5f) <= dashHalfWidth) return kLaneMark;
  return kRoad;
}

glm::vec3 ColourAt(glm::vec2 p) {
  if (InEllipse(p, kCanopyCentre, kCanopyRadii)) return kCanopy;
  if (InOutline(p, kJetOutline)) return kJet;
  if (p.y < kHorizon) return glm::mix(kSkyHigh, kSkyLow, p.y / kHorizon);
  const glm::vec3 ground = Ground(p);
  if (InEllipse(p, kShadowCentre, kShadowRadii)) return glm::mix(ground, kShadow, kShadowOpacity);
  return ground;
}

uint8_t Byte(float value) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

std::vector<uint8_t> DrawGameIcon(int size) {
  assert(size > 0 && "an icon is at least one pixel a side");
  std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4);
  const float sample = 1.0f / (static_cast<float>(size) * kSamples);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      glm::vec3 colour(0);
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const glm::vec2 p{(static_cast<float>(x * kSamples + sx) + 0.5f) * sample,
                            (static_cast<float>(y * kSamples + sy) + 0.5f) * sample};
          if (!InRoundedSquare(p)) continue;
          colour += ColourAt(p);
          ++covered;
        }
      uint8_t* pixel = &pixels[(static_cast<size_t>(y) * size + x) * 4];
      if (covered == 0) continue;  // transparent black
      colour /= static_cast<float>(covered);
      pixel[0] = Byte(colour.x);
      pixel[1] = Byte(colour.y);
      pixel[2] = Byte(colour.z);
      pixel[3] = Byte(static_cast<float>(covered) / (kSamples * kSamples));
    }
  return pixels;
}

}  // namespace game::assets
