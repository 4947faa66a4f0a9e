// One texture per label holding its laid-out text and the text's shadow as coverage, so a label costs
// a single textured quad a frame. The HUD sets its texts every frame; a texture is rebuilt only when the
// label's revision, its pixel size or the width it wraps at has moved.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/font_library.h"
#include "platform/render/text_layout.h"

namespace engine {

class Label;

class LabelTextures {
 public:
  // Red holds the text, green its shadow: the same coverage moved right and down by `shadow`
  // pixels, so a label reads over a busy road and still costs one quad.
  struct Texture {
    GLuint id = 0;
    int width = 0;  // the text's block, which the label's alignment places
    int height = 0;
    int shadow = 0;  // the texture is this much wider and taller than the block
  };

  LabelTextures() = default;
  LabelTextures(const LabelTextures&) = delete;
  LabelTextures& operator=(const LabelTextures&) = delete;
  ~LabelTextures();

  // Null when there is nothing to draw (no text, or no font).
  const Texture* Get(const Label& label, int pixelSize, int wrapWidth);
  // Frees the textures of labels that have not been drawn for a while.
  void EndFrame();

  int64_t rebuilds() const { return rebuilds_; }

 private:
  struct Entry {
    uint64_t revision = 0;
    int pixelSize = 0;
    int wrapWidth = 0;
    int64_t lastUsed = 0;
    Texture texture;
  };
  // The pointer with the component's creation index, so a new label that lands on a freed one's
  // address is not mistaken for it.
  using Key = std::pair<const Label*, uint64_t>;

  void Rebuild(Entry& entry, const Label& label);
  void Rasterize(TTF_Font& font, const Texture& size);

  FontLibrary fonts_;
  TextLayout layout_;
  std::string scratch_;            // a line, null-terminated for SDL_ttf
  std::vector<uint8_t> coverage_;  // two bytes a pixel, reused by every rebuild
  std::map<Key, Entry> entries_;
  int64_t frame_ = 1;
  int64_t rebuilds_ = 0;
};

}  // namespace engine
