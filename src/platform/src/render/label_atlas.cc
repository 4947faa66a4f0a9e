#include "render/label_atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/ui/label.h"

namespace engine {
namespace {

// Labels hidden for a moment (a blinking combo text, a toggled panel) keep their slot this long.
constexpr int64_t kKeepUnusedFrames = 120;
// Enough for every label of a 1080p HUD; a larger screen or a text-heavy screen grows it.
constexpr int kFirstSide = 1024;
// A slot's border of empty texels, so that a squeezed (tweened) label never samples its neighbour.
constexpr int kPadding = 1;
// The share of the full shadow a body label's takes: a light one, as titles have their rim.
constexpr float kBodyShadow = 0.45f / LabelAtlas::kShadowStrength;

// The offsets within a disc of the radius, so a title's rim is round at its corners.
void DiscOffsets(int radius, std::vector<glm::ivec2>& offsets) {
  offsets.clear();
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (dx * dx + dy * dy <= radius * radius) offsets.push_back({dx, dy});
}

}  // namespace

LabelAtlas::~LabelAtlas() {
  glDeleteTextures(1, &texture_);
}

const LabelAtlas::Block* LabelAtlas::Get(const Label& label, int pixelSize, int boxWidth, int boxHeight) {
  const auto [found, inserted] = entries_.try_emplace(Key{&label, label.creationIndex()});
  Entry& entry = found->second;
  entry.lastUsed = frame_;
  if (inserted || !entry.placed || entry.revision != label.revision() || entry.pixelSize != pixelSize ||
      entry.face != label.face || entry.rimmed != label.rimmed || entry.boxWidth != boxWidth ||
      entry.boxHeight != boxHeight) {
    entry.revision = label.revision();
    entry.pixelSize = pixelSize;
    entry.face = label.face;
    entry.rimmed = label.rimmed;
    entry.boxWidth = boxWidth;
    entry.boxHeight = boxHeight;
    Rebuild(entry, label);
  }
  return entry.placed && entry.block.width > 0 ? &entry.block : nullptr;
}

bool LabelAtlas::Repack() {
  int side = packer_.side() ? packer_.side() : kFirstSide;
  if (holdsOnlyThisFrame_) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (side * 2 > largest) {
      if (!reportedFull_)
        Log::Error("The labels on screen need more texture than the renderer has; some are not drawn");
      reportedFull_ = true;
      return false;
    }
    side *= 2;
  }
  MakeTexture(side);
  for (auto& [key, entry] : entries_) entry.placed = false;
  overflowed_ = false;
  holdsOnlyThisFrame_ = true;
  return true;
}

void LabelAtlas::EndFrame() {
  std::erase_if(entries_, [this](auto& item) {
    const Entry& entry = item.second;
    if (frame_ - entry.lastUsed < kKeepUnusedFrames) return false;
    if (entry.placed) packer_.Free(entry.slot);
    return true;
  });
  overflowed_ = false;
  holdsOnlyThisFrame_ = false;
  ++frame_;
}

void LabelAtlas::Rebuild(Entry& entry, const Label& label) {
  ++rebuilds_;
  entry.block.width = 0;
  const Label::Face face = entry.face;
  if (!fonts_.Font(entry.pixelSize, face)) return;
  const TextLayout::MeasureAtSize measure = [this, face](std::string_view text, int pixelSize) {
    scratch_.assign(text);
    int width = 0;
    if (TTF_Font* font = fonts_.Font(pixelSize, face)) TTF_SizeUTF8(font, scratch_.c_str(), &width, nullptr);
    return static_cast<float>(width);
  };
  const TextLayout::LineHeightAtSize lineHeight = [this, face](int pixelSize) {
    TTF_Font* font = fonts_.Font(pixelSize, face);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
  };
  const int fittedSize =
      layout_.BuildToFit(label.text(), entry.pixelSize, static_cast<float>(entry.boxWidth),
                         static_cast<float>(entry.boxHeight), label.horizontalAlignment, measure, lineHeight);
  TTF_Font* font = fonts_.Font(fittedSize, face);
  if (!font) return;
  Block& block = entry.block;
  block.width = static_cast<int>(std::ceil(layout_.width()));
  block.height = static_cast<int>(std::ceil(layout_.height()));
  if (block.width <= 0 || block.height <= 0) {
    block.width = 0;
    return;
  }
  block.shadow = std::max(1, static_cast<int>(std::lround(fittedSize / 18.0)));
  const bool rimmed = face == Label::Face::Title || entry.rimmed;
  block.outline = rimmed ? std::max(1, static_cast<int>(std::lround(fittedSize / 16.0))) : 0;
  const int width = block.width + 2 * block.outline + block.shadow;
  const int height = block.height + 2 * block.outline + block.shadow;
  if (!Place(entry, width + 2 * kPadding, height + 2 * kPadding)) {
    overflowed_ = true;
    return;
  }
  Rasterize(*font, entry);
  const ShelfPacker::Slot& slot = entry.slot;
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y, slot.width, slot.height, GL_RG, GL_UNSIGNED_BYTE,
                  coverage_.data());
  const auto side = static_cast<float>(packer_.side());
  const glm::vec2 corner(static_cast<float>(slot.x + kPadding), static_cast<float>(slot.y + kPadding));
  block.coordMin = corner / side;
  block.coordMax = (corner + glm::vec2(static_cast<float>(width), static_cast<float>(height))) / side;
}

bool LabelAtlas::Place(Entry& entry, int width, int height) {
  if (entry.placed && entry.slot.width >= width && entry.slot.height >= height) return true;
  if (entry.placed) packer_.Free(entry.slot);
  if (!texture_) MakeTexture(kFirstSide);
  entry.placed = packer_.Allocate(width, height, entry.slot);
  return entry.placed;
}

void LabelAtlas::MakeTexture(int side) {
  packer_.Reset(side);
  if (!texture_) glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Every slot is written whole before it is drawn, so the texture starts undefined.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, side, side, 0, GL_RG, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Renders each line in white and keeps only its alpha: the colour is applied when drawing, so a
// label that changes colour keeps its slot as it is. The whole slot is written, the text at its
// padding and outline and nothing elsewhere; then the shadow is cast from the text.
void LabelAtlas::Rasterize(TTF_Font& font, const Entry& entry) {
  const ShelfPacker::Slot& slot = entry.slot;
  const Block& block = entry.block;
  coverage_.assign(static_cast<size_t>(slot.width) * static_cast<size_t>(slot.height) * 2, 0);
  const auto put = [&](int x, int y, int channel, uint8_t value) {
    const auto texel = static_cast<size_t>(y + kPadding) * static_cast<size_t>(slot.width) +
                       static_cast<size_t>(x + kPadding);
    coverage_[texel * 2 + static_cast<size_t>(channel)] = value;
  };
  const int lineSkip = TTF_FontLineSkip(&font);
  int top = block.outline;
  for (const TextLayout::Line& line : layout_.lines()) {
    scratch_.assign(line.text);
    SDL_Surface* surface =
        scratch_.empty() ? nullptr : TTF_RenderUTF8_Blended(&font, scratch_.c_str(), {255, 255, 255, 255});
    if (surface) {
      SDL_LockSurface(surface);
      const int left = static_cast<int>(line.x) + block.outline;
      const int rows = std::min(surface->h, block.height + block.outline - top);
      const int columns = std::min(surface->w, block.width + block.outline - left);
      for (int y = 0; y < rows; ++y) {
        const auto* source = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                               static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < columns; ++x) {
          const auto alpha =
              static_cast<uint8_t>((source[x] & surface->format->Amask) >> surface->format->Ashift);
          put(left + x, top + y, 0, alpha);
        }
      }
      SDL_UnlockSurface(surface);
      SDL_FreeSurface(surface);
    }
    top += lineSkip;
  }
  CastShadow(entry);
}

// The green channel from the red: each texel's coverage moved by the drop and, for a rim, spread over
// the outline's disc, keeping the strongest that lands on a texel. A rim needs only the discs of the
// text's edge: a texel whose four neighbours are as covered as it is casts nothing their discs do not.
void LabelAtlas::CastShadow(const Entry& entry) {
  const Block& block = entry.block;
  const int width = entry.slot.width;
  const float share = block.outline > 0 ? 1.0f : kBodyShadow;
  DiscOffsets(block.outline, disc_);
  const auto red = [this](ptrdiff_t texel) { return coverage_[static_cast<size_t>(texel) * 2]; };
  const auto inside = [&](ptrdiff_t texel) {
    const uint8_t own = red(texel);
    return red(texel - 1) >= own && red(texel + 1) >= own && red(texel - width) >= own &&
           red(texel + width) >= own;
  };
  const int last = block.height + 2 * block.outline;
  for (int y = 0; y < last; ++y)
    for (int x = 0; x < block.width + 2 * block.outline; ++x) {
      const ptrdiff_t texel = static_cast<ptrdiff_t>(y + kPadding) * width + x + kPadding;
      const auto cast = static_cast<uint8_t>(std::lround(red(texel) * share));
      if (cast == 0 || (block.outline > 0 && inside(texel))) continue;
      for (const glm::ivec2 offset : disc_) {
        const auto to =
            static_cast<size_t>(texel + (offset.y + block.shadow) * width + offset.x + block.shadow);
        coverage_[to * 2 + 1] = std::max(coverage_[to * 2 + 1], cast);
      }
    }
}

}  // namespace engine
