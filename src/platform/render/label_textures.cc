/*
 * Gives each label its own texture of text and shadow coverage and rebuilds it only when the
 * label's inputs have moved. Get looks up the entry and calls Rebuild if it is stale; that lays
 * the text out, has Rasterize fill the coverage buffer from the layout, and uploads the buffer.
 * Layout and buffer are shared by all labels, so each rebuild runs through to its upload before
 * another begins. EndFrame, called once a frame, advances the count by which unused textures are
 * dropped.
 */
#include "platform/render/label_textures.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/label.h"

namespace engine {
namespace {

// Labels hidden for a moment (a blinking combo text, a toggled panel) keep their texture this long.
constexpr int64_t kKeepUnusedFrames = 120;

}  // namespace

// The GL context must still be current. Entries that never had anything to draw hold the name 0,
// which GL ignores.
LabelTextures::~LabelTextures() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture.id);
}

const LabelTextures::Texture* LabelTextures::Get(const Label& label, int pixelSize, int wrapWidth) {
  const auto [found, inserted] = entries_.try_emplace(Key{&label, label.creationIndex()});
  Entry& entry = found->second;
  entry.lastUsed = frame_;
  // The inputs are stored before the rebuild, so a label with no text or no font is not tried
  // again until one of them changes.
  if (inserted || entry.revision != label.revision() || entry.pixelSize != pixelSize ||
      entry.wrapWidth != wrapWidth) {
    entry.revision = label.revision();
    entry.pixelSize = pixelSize;
    entry.wrapWidth = wrapWidth;
    Rebuild(entry, label);
  }
  return entry.texture.width > 0 ? &entry.texture : nullptr;
}

void LabelTextures::EndFrame() {
  std::erase_if(entries_, [this](auto& item) {
    // Used in frame 10 and not since, a label is dropped at the end of frame 130. Being drawn
    // again later simply makes a new entry.
    if (frame_ - item.second.lastUsed < kKeepUnusedFrames) return false;
    glDeleteTextures(1, &item.second.texture.id);
    return true;
  });
  ++frame_;
}

void LabelTextures::Rebuild(Entry& entry, const Label& label) {
  ++rebuilds_;
  // Width 0 is what Get reads as nothing to draw, so it has to be set before the early returns.
  // The texture name survives for the next text.
  entry.texture.width = 0;
  TTF_Font* font = fonts_.Font(entry.pixelSize);
  if (!font) return;
  // The text is copied to scratch_ because SDL_ttf needs a terminating null, which a string_view
  // does not promise.
  const TextLayout::Measure measure = [this, font](std::string_view text) {
    scratch_.assign(text);
    int width = 0;
    TTF_SizeUTF8(font, scratch_.c_str(), &width, nullptr);
    return static_cast<float>(width);
  };
  layout_.Build(label.text(), static_cast<float>(entry.wrapWidth), static_cast<float>(TTF_FontLineSkip(font)),
                label.horizontalAlignment, measure);
  Texture& texture = entry.texture;
  // Rounding up keeps a fractional last column: a layout 80.25 wide gets 81 pixels.
  texture.width = static_cast<int>(std::ceil(layout_.width()));
  texture.height = static_cast<int>(std::ceil(layout_.height()));
  if (texture.width <= 0 || texture.height <= 0) {
    texture.width = 0;
    return;
  }
  // One pixel for each 18 of text size, rounded, and at least one: 45 gives 2.5 and so 3.
  texture.shadow = std::max(1, static_cast<int>(std::lround(entry.pixelSize / 18.0)));
  Rasterize(*font, texture);

  if (!texture.id) glGenTextures(1, &texture.id);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  // Rows are two bytes a pixel without filler, so an odd width breaks GL's default four-byte row
  // alignment.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The storage is specified anew at each rebuild, so the texture fits its text exactly and the
  // name can be reused at any size.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, texture.width + texture.shadow, texture.height + texture.shadow, 0,
               GL_RG, GL_UNSIGNED_BYTE, coverage_.data());
  // There are no mipmaps, and GL's default minifying filter would need them for the texture to be
  // complete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Renders each line in white and keeps only its alpha: the colour is applied when drawing, so a
// label that changes colour keeps its texture.
void LabelTextures::Rasterize(TTF_Font& font, const Texture& size) {
  const int width = size.width + size.shadow, height = size.height + size.shadow;
  // Pixels that no glyph reaches, among them the strips the shadow's offset adds, must read as
  // zero coverage.
  coverage_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 2, 0);
  const auto put = [&](int x, int y, int channel, uint8_t value) {
    coverage_[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 2 + channel] =
        value;
  };
  const int lineSkip = TTF_FontLineSkip(&font);
  int top = 0;
  for (const TextLayout::Line& line : layout_.lines()) {
    scratch_.assign(line.text);
    SDL_Surface* surface =
        scratch_.empty() ? nullptr : TTF_RenderUTF8_Blended(&font, scratch_.c_str(), {255, 255, 255, 255});
    if (surface) {
      SDL_LockSurface(surface);
      const int left = static_cast<int>(line.x);
      // A surface can reach past the rounded block, so it is cut there; the shadow then ends at
      // the texture's edge at most.
      const int rows = std::min(surface->h, size.height - top);
      const int columns = std::min(surface->w, size.width - left);
      for (int y = 0; y < rows; ++y) {
        // Rows are stepped by the pitch in bytes, since SDL may pad them beyond four bytes a
        // pixel.
        const auto* source = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                               static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < columns; ++x) {
          const auto alpha =
              static_cast<uint8_t>((source[x] & surface->format->Amask) >> surface->format->Ashift);
          put(left + x, top + y, 0, alpha);
          put(left + x + size.shadow, top + y + size.shadow, 1, alpha);
        }
      }
      SDL_UnlockSurface(surface);
      SDL_FreeSurface(surface);
    }
    top += lineSkip;
  }
}

}  // namespace engine
