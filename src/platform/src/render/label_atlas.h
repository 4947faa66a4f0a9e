// Every label's laid-out text and the text's shadow as coverage, each in its own slot of one shared
// texture, so all the text on screen can go out in one draw call. The HUD sets its texts every frame;
// a label's slot is drawn again only when its revision, its pixel size or the box it fits in has
// moved, and it keeps its slot while the new text fits.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/font_library.h"
#include "platform/render/text_layout.h"
#include "render/gl.h"
#include "render/shelf_packer.h"

namespace engine {

class Label;

class LabelAtlas {
 public:
  // Red holds the text, green its shadow: the same coverage moved right and down by `shadow`
  // pixels, so a label reads over a busy road and still costs one quad. The shadow of a title or a
  // rimmed label also spreads `outline` pixels every way and is darker, a rim that holds the letters
  // off a pale sky or grass.
  struct Block {
    int width = 0;  // the text's block, which the label's alignment places
    int height = 0;
    int shadow = 0;   // the quad is this much wider and taller than the block
    int outline = 0;  // and starts this much up and left of it, and is twice this much larger
    glm::vec2 coordMin{0};
    glm::vec2 coordMax{0};  // the quad's corners in the atlas
  };

  // How dark the renderer draws a full shadow texel.
  static constexpr float kShadowStrength = 0.8f;

  LabelAtlas() = default;
  LabelAtlas(const LabelAtlas&) = delete;
  LabelAtlas& operator=(const LabelAtlas&) = delete;
  ~LabelAtlas();

  // The text wraps at the box's width and shrinks where it would still overflow the box. Null when
  // there is nothing to draw (no text, or no font) or no room is left this frame.
  const Block* Get(const Label& label, int pixelSize, int boxWidth, int boxHeight);
  GLuint texture() const { return texture_; }

  // Whether a label found no room since the last Repack or EndFrame.
  bool overflowed() const { return overflowed_; }
  // Empties the atlas, larger when this frame's labels alone did not fit, so that the frame can be
  // laid out again; false when it cannot grow any more.
  bool Repack();
  // Frees the slots of labels that have not been drawn for a while.
  void EndFrame();

  int64_t rebuilds() const { return rebuilds_; }

 private:
  struct Entry {
    uint64_t revision = 0;
    int pixelSize = 0;
    Label::Face face = Label::Face::Body;
    bool rimmed = false;
    int boxWidth = 0;
    int boxHeight = 0;
    int64_t lastUsed = 0;
    bool placed = false;
    ShelfPacker::Slot slot;
    Block block;
  };
  // The pointer with the component's creation index, so a new label that lands on a freed one's
  // address is not mistaken for it.
  using Key = std::pair<const Label*, uint64_t>;

  void Rebuild(Entry& entry, const Label& label);
  bool Place(Entry& entry, int width, int height);
  void Rasterize(TTF_Font& font, const Entry& entry);
  void CastShadow(const Entry& entry);
  void MakeTexture(int side);

  FontLibrary fonts_;
  TextLayout layout_;
  std::string scratch_;            // a line, null-terminated for SDL_ttf
  std::vector<uint8_t> coverage_;  // two bytes a texel of one slot, reused by every rebuild
  std::vector<glm::ivec2> disc_;   // the outline's offsets, reused likewise
  std::map<Key, Entry> entries_;
  ShelfPacker packer_;
  GLuint texture_ = 0;
  int64_t frame_ = 1;
  int64_t rebuilds_ = 0;
  bool overflowed_ = false;
  bool holdsOnlyThisFrame_ = false;  // emptied by a Repack during this frame
  bool reportedFull_ = false;
};

}  // namespace engine
