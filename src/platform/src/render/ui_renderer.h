// Draws the UI system's draw list over the 3D view at full resolution: images as coloured quads or
// procedural sprites (shapes and icons) cropped by their fill, with a soft shadow beneath those that
// cast one; labels as their cached text in the label atlas with a soft shadow; controls darkened while
// pressed and lit under the mouse, buttons greyed while disabled and the focused button ringed.
// Quads of one kind go in one draw call wherever moving them changes no pixel (UiBatcher). The vertex
// buffer is uploaded only when the UI changed.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/render/ui_tweens.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_draw_item.h"
#include "render/gl.h"
#include "render/label_atlas.h"
#include "render/shader_program.h"
#include "render/ui_batcher.h"

namespace engine {

class UiRenderer {
 public:
  UiRenderer() = default;
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;
  ~UiRenderer();

  // Hands the shaders to the driver; FinishPrograms is false, after logging why, when the shader does not
  // build.
  void Init();
  bool FinishPrograms();
  // Onto the bound framebuffer of the given size; returns the number of draw calls.
  int Draw(const std::vector<UiDrawItem>& items, glm::ivec2 screen, const UiTweens& tweens);

  int64_t labelRebuilds() const { return labels_.rebuilds(); }

 private:
  struct Vertex {
    glm::vec2 position;  // screen pixels, y down
    glm::vec2 coord;     // texture coordinates, or the point in the sprite's own space
    glm::vec2 extent;    // the sprite's half size in its own space
    glm::vec4 color;
    float shape;  // the sprite kind, for the program the icons share
  };
  struct Run {
    GLint first;
    GLsizei count;
  };
  struct Quad {
    size_t run;
    std::array<Vertex, 6> vertices;
  };

  void Collect(const std::vector<UiDrawItem>& items, const UiTweens& tweens);
  void AddImage(const UiDrawItem& item, const UiTweens::Look& look);
  // A plain rectangle or a sprite's shape, cropped to its fill.
  void AddSprite(Rect rect, float fillAmount, FillDirection fillDirection, glm::vec4 color, int kind);
  // Beneath an image that casts one, falling a little below it.
  void AddShadow(Rect rect, float scale, float opacity, int kind);
  void AddLabel(const UiDrawItem& item, const UiTweens& tweens);
  void AddQuad(Rect rect, glm::vec2 coordMin, glm::vec2 coordMax, glm::vec2 extent, glm::vec4 color, int kind,
               GLuint texture);
  void LayOutVertices();
  int SpriteKind(const std::string& sprite);
  void Upload();

  // Plain, text, each sprite shape, the shadow, and the icons drawn together; the programs of the
  // shapes drawn with the icons are never built.
  static constexpr int kKinds = 19;

  std::array<ShaderProgram, kKinds> programs_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  LabelAtlas labels_;
  std::vector<Quad> quads_;  // in the order of the draw list
  std::vector<Vertex> vertices_;
  std::vector<Vertex> uploaded_;
  // The draw calls: their kinds and textures from the batcher, where their vertices lie here.
  UiBatcher batcher_;
  std::vector<Run> runs_;
  std::vector<GLint> runStarts_;  // where each call's next quad goes while the vertices are laid out
  std::set<std::string, std::less<>> reportedSprites_;
};

}  // namespace engine
