#include "render/ui_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <glm/common.hpp>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/text_layout.h"
#include "platform/render/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace engine {
namespace {

constexpr int kPlain = 0;
constexpr int kText = 1;

// The sprites drawn from a distance function in the fragment shader; the kind numbers match it.
struct Sprite {
  std::string_view name;
  int kind;
};
constexpr std::array<Sprite, 15> kSprites = {{{"circle", 2},
                                              {"ring", 3},
                                              {"rounded", 4},
                                              {"heart", 5},
                                              {"star", 6},
                                              {"check", 7},
                                              {"cross", 8},
                                              {"arrow", 9},
                                              {"pause", 10},
                                              {"camera", 11},
                                              {"home", 12},
                                              {"restart", 13},
                                              {"lock", 14},
                                              {"hearts", 15},
                                              {"back", 16}}};
// The soft shadow under a lifted image: its rounded shape, blurred. Not a sprite an image names.
constexpr int kShadow = 17;
// The small icons share one program that is told its shape per quad. Switching programs is what a
// software rasteriser's single setup thread pays most for in a UI draw (about as much as the rest of
// the HUD together), while a shared program's cost is per pixel, every shape's branch run for each:
// cheap on a few icons, dear on a panel. So the kinds that cover large areas keep programs of their
// own and the others are drawn together.
constexpr int kCircle = 2;
constexpr int kRounded = 4;
constexpr int kIcons = 18;

constexpr int ProgramOf(int kind) {
  return kind == kPlain || kind == kText || kind == kCircle || kind == kRounded || kind == kShadow ? kind
                                                                                                   : kIcons;
}

// A quad's colour and extent are the same at its four corners, so they are passed flat: a software
// rasteriser then interpolates only the sprite coordinates at each pixel, not seven more values.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aCoord;
layout(location = 2) in vec2 aExtent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aShape;
uniform vec2 uScreen;
out vec2 vCoord;
flat out vec2 vExtent;
flat out vec4 vColor;
flat out float vShape;
void main() {
  vShape = aShape;
  vCoord = aCoord;
  vExtent = aExtent;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
}
)";

// Shapes are distance functions (negative inside) in a space where the sprite's shorter half side is
// 1, so an icon keeps its proportions in any rectangle and its edge is smoothed over one pixel.
// Each kind is its own program, made by putting the constant kKind in front of this source: a
// software rasteriser pays for every branch a shader has, taken or not, so each program keeps only
// its own.
constexpr const char* kFragment = R"(
in vec2 vCoord;
flat in vec2 vExtent;
flat in vec4 vColor;
flat in float vShape;
uniform sampler2D uText;
out vec4 outColor;

float Segment(vec2 p, vec2 a, vec2 b) {
  vec2 pa = p - a, ba = b - a;
  return length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0));
}
float RoundedBox(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - halfSize + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
float Heart(vec2 p) {
  p.x = abs(p.x);
  if (p.y + p.x > 1.0) return length(p - vec2(0.25, 0.75)) - sqrt(2.0) / 4.0;
  vec2 a = p - vec2(0.0, 1.0), b = p - 0.5 * max(p.x + p.y, 0.0);
  return sqrt(min(dot(a, a), dot(b, b))) * sign(p.x - p.y);
}
float Star(vec2 p, float radius, float inner) {
  const vec2 k1 = vec2(0.809016994375, -0.587785252292);
  const vec2 k2 = vec2(-k1.x, k1.y);
  p.x = abs(p.x);
  p -= 2.0 * max(dot(k1, p), 0.0) * k1;
  p -= 2.0 * max(dot(k2, p), 0.0) * k2;
  p.x = abs(p.x);
  p.y -= radius;
  vec2 ba = inner * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
  float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, radius);
  return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
// Any triangle, whichever way round its corners are given.
float Triangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
  vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
  vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
  vec2 q0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
  vec2 q1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
  vec2 q2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
  float s = sign(e0.x * e2.y - e0.y * e2.x);
  vec2 d = min(min(vec2(dot(q0, q0), s * (v0.x * e0.y - v0.y * e0.x)),
                   vec2(dot(q1, q1), s * (v1.x * e1.y - v1.y * e1.x))),
               vec2(dot(q2, q2), s * (v2.x * e2.y - v2.y * e2.x)));
  return -sqrt(d.x) * sign(d.y);
}
float Camera(vec2 up) {
  vec2 lens = up - vec2(0.0, -0.1);
  float body = min(RoundedBox(lens, vec2(0.9, 0.55), 0.15), RoundedBox(up - vec2(-0.35, 0.5), vec2(0.28, 0.14), 0.05));
  return min(max(body, 0.36 - length(lens)), length(lens) - 0.22);
}
float Home(vec2 up) {
  float roof = Triangle(up, vec2(-0.95, 0.1), vec2(0.0, 0.9), vec2(0.95, 0.1));
  float walls = RoundedBox(up - vec2(0.0, -0.4), vec2(0.62, 0.5), 0.04);
  return max(min(roof, walls), -RoundedBox(up - vec2(0.0, -0.6), vec2(0.18, 0.32), 0.02));
}
// A ring open at the upper right, its arrow head at the lower end of the gap, turning clockwise.
float Restart(vec2 up) {
  float ring = abs(length(up) - 0.62) - 0.13;
  vec2 from = vec2(cos(0.25), sin(0.25)), to = vec2(cos(1.45), sin(1.45));
  float gap = max(from.y * up.x - from.x * up.y, up.y * to.x - up.x * to.y);
  vec2 c = 0.62 * from, along = vec2(from.y, -from.x);
  float head = Triangle(up, c + along * 0.34, c + from * 0.32, c - from * 0.32);
  return min(max(ring, -gap), head);
}
float Lock(vec2 up) {
  float shackle = max(abs(length(vec2(up.x, max(up.y - 0.25, 0.0))) - 0.42) - 0.12, -(up.y + 0.1));
  float body = RoundedBox(up - vec2(0.0, -0.45), vec2(0.72, 0.5), 0.12);
  float hole = min(length(up - vec2(0.0, -0.33)) - 0.14, RoundedBox(up - vec2(0.0, -0.58), vec2(0.05, 0.2), 0.02));
  return max(min(shackle, body), -hole);
}
float Shape(int kind, vec2 p, vec2 extent) {
  vec2 up = vec2(p.x, -p.y);
  if (kind == 2) return length(p) - 1.0;
  if (kind == 3) return abs(length(p) - 0.8) - 0.2;
  if (kind == 4) return RoundedBox(p, extent, 0.35);
  if (kind == 5) return Heart(up * 0.6 + vec2(0.0, 0.55)) / 0.6;
  if (kind == 6) return Star(up, 1.0, 0.45);
  if (kind == 7)
    return min(Segment(up, vec2(-0.7, 0.05), vec2(-0.2, -0.5)), Segment(up, vec2(-0.2, -0.5), vec2(0.75, 0.6))) - 0.16;
  if (kind == 8)
    return min(Segment(p, vec2(-0.65), vec2(0.65)), Segment(p, vec2(-0.65, 0.65), vec2(0.65, -0.65))) - 0.16;
  if (kind == 10)
    return min(RoundedBox(up - vec2(-0.36, 0.0), vec2(0.17, 0.72), 0.06),
               RoundedBox(up - vec2(0.36, 0.0), vec2(0.17, 0.72), 0.06));
  if (kind == 11) return Camera(up);
  if (kind == 12) return Home(up);
  if (kind == 13) return Restart(up);
  if (kind == 14) return Lock(up);
  if (kind == 15) {
    // A row of hearts as many as the rectangle is heights wide, so a gauge's fill shows whole ones.
    vec2 cell = vec2(mod(up.x + extent.x, 2.0) - 1.0, up.y) * 1.15;
    return Heart(cell * 0.6 + vec2(0.0, 0.55)) / 0.6 / 1.15;
  }
  if (kind == 16) return Triangle(up, vec2(0.6, 0.8), vec2(-0.8, 0.0), vec2(0.6, -0.8));
  return Triangle(up, vec2(-0.6, 0.8), vec2(0.8, 0.0), vec2(-0.6, -0.8));
}
void main() {
  if (kKind == 1) {
    // The text over its black shadow, both from the label's texture.
    vec2 texel = texture(uText, vCoord).rg;
    float text = texel.r * vColor.a;
    float alpha = text + kTextShadow * vColor.a * texel.g * (1.0 - text);
    outColor = vec4(vColor.rgb * (text / max(alpha, 1e-4)), alpha);
    return;
  }
  float coverage = 1.0;
  if (kKind == 17) {
    // Fades from a little inside the shape to kShadowBlurPixels outside it. A shadow is black, so its
    // colour's red carries the corner radius of the shape that casts it.
    float d = RoundedBox(vCoord, vExtent, vColor.r);
    float pixels = d / max(fwidth(d), 1e-4);
    outColor = vec4(0.0, 0.0, 0.0, vColor.a * (1.0 - smoothstep(-6.0, 18.0, pixels)));
    return;
  } else if (kKind >= 2) {
    float d = Shape(kKind == kIcons ? int(vShape + 0.5) : kKind, vCoord, vExtent);
    coverage = clamp(0.5 - d / max(fwidth(d), 1e-4), 0.0, 1.0);
  }
  outColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

const void* Offset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

// Bright against the blue buttons, the dark panels and the road alike.
constexpr glm::vec4 kFocusRingColor{1.0f, 0.93f, 0.45f, 1};
// How far the ring stands out around the focused button, in reference units.
constexpr float kFocusRingWidth = 8;

// How far a shadow reaches past its image, in pixels, as the shader fades it; and how far down it
// falls, in reference units.
constexpr float kShadowBlurPixels = 18;
constexpr float kShadowDrop = 8;
constexpr float kShadowAlpha = 0.4f;

// How a control on the item's object looks right now.
glm::vec4 Tinted(const UiDrawItem& item, glm::vec4 color) {
  if (!item.control) return color;
  if (item.control->pressed()) return {glm::vec3(color) * 0.72f, color.w};
  if (item.hovered) return {glm::mix(glm::vec3(color), glm::vec3(1), 0.14f), color.w};
  if (dynamic_cast<const Button*>(item.control) && !item.control->interactable())
    return {glm::mix(glm::vec3(color), glm::vec3(0.5f), 0.6f), color.w * 0.6f};
  // Lit a little as well as ringed, so focus still shows where a neighbour overlaps the ring.
  if (item.focused) return {glm::mix(glm::vec3(color), glm::vec3(1), 0.18f), color.w};
  return color;
}

// The corners of a shape's shadow, in sprite space: round for a round sprite, those of the rounded
// panel for the rest, which is what casts shadows.
float CornerRadius(int kind) {
  constexpr int kRing = 3;
  return kind == kCircle || kind == kRing ? 1.0f : 0.35f;
}

glm::vec4 Faded(glm::vec4 color, float opacity) {
  return {glm::vec3(color), color.w * opacity};
}

}  // namespace

UiRenderer::~UiRenderer() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

bool UiRenderer::FinishPrograms() {
  for (int kind = 0; kind < kKinds; ++kind)
    if (ProgramOf(kind) == kind && !programs_[kind].Finish()) return false;
  return true;
}

void UiRenderer::Init() {
  static_assert(kKinds == 4 + kSprites.size(), "plain, text, each sprite, the shadow and the icons");
  static_assert(kIcons == kKinds - 1);
  for (int kind = 0; kind < kKinds; ++kind) {
    if (ProgramOf(kind) != kind) continue;
    const std::string fragment =
        "const int kKind = " + std::to_string(kind) + ";\nconst int kIcons = " + std::to_string(kIcons) +
        ";\nconst float kTextShadow = " + std::to_string(LabelAtlas::kShadowStrength) + ";\n" + kFragment;
    programs_[kind].Start("ui", kVertex, fragment);
  }
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  const struct {
    GLint size;
    size_t offset;
  } attributes[] = {{2, offsetof(Vertex, position)},
                    {2, offsetof(Vertex, coord)},
                    {2, offsetof(Vertex, extent)},
                    {4, offsetof(Vertex, color)},
                    {1, offsetof(Vertex, shape)}};
  for (GLuint location = 0; location < std::size(attributes); ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, attributes[location].size, GL_FLOAT, GL_FALSE, stride,
                          Offset(attributes[location].offset));
  }
  glBindVertexArray(0);
}

int UiRenderer::Draw(const std::vector<UiDrawItem>& items, glm::ivec2 screen, const UiTweens& tweens) {
  // A full atlas is emptied and the frame's labels laid out again.
  do Collect(items, tweens);
  while (labels_.overflowed() && labels_.Repack());
  labels_.EndFrame();
  if (batcher_.batches().empty()) return 0;
  LayOutVertices();
  Upload();

  glViewport(0, 0, screen.x, screen.y);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  glActiveTexture(GL_TEXTURE0);  // the text sampler's unit
  int current = -1;
  const std::vector<UiBatcher::Batch>& batches = batcher_.batches();
  for (size_t index = 0; index < batches.size(); ++index) {
    const UiBatcher::Batch& batch = batches[index];
    const Run& run = runs_[index];
    if (batch.kind != current) {
      current = batch.kind;
      const ShaderProgram& program = programs_[current];
      program.Use();
      glUniform2f(program.Uniform("uScreen"), static_cast<float>(screen.x), static_cast<float>(screen.y));
    }
    if (batch.texture) glBindTexture(GL_TEXTURE_2D, batch.texture);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
  }
  glBindVertexArray(0);
  return static_cast<int>(batches.size());
}

void UiRenderer::Collect(const std::vector<UiDrawItem>& items, const UiTweens& tweens) {
  quads_.clear();
  batcher_.Clear();
  for (const UiDrawItem& item : items) {
    if (item.image)
      AddImage(item, tweens.Apply(item.image->gameObject(), item.rect));
    else
      AddLabel(item, tweens);
  }
}

void UiRenderer::AddImage(const UiDrawItem& item, const UiTweens::Look& look) {
  const Image& image = *item.image;
  const int kind = image.sprite.empty() ? kPlain : SpriteKind(image.sprite);
  const Rect rect = look.rect;
  // The focus ring: the button's own shape a little larger and in the focus colour, drawn beneath it.
  if (item.focused) {
    const float grow = kFocusRingWidth * item.scale;
    AddSprite({rect.x - grow, rect.y - grow, rect.width + 2 * grow, rect.height + 2 * grow}, 1,
              FillDirection::LeftToRight, Faded(kFocusRingColor, look.opacity), kind);
  }
  const glm::vec4 color = Faded(Tinted(item, image.color), look.opacity);
  if (color.w <= 0) return;  // an invisible hit area
  if (image.shadow) AddShadow(rect, item.scale, color.w, kind);
  AddSprite(rect, image.fillAmount, image.fillDirection, color, kind);
}

void UiRenderer::AddSprite(Rect rect, float fillAmount, FillDirection fillDirection, glm::vec4 color,
                           int kind) {
  const Rect shown = rect.Portion(fillAmount, fillDirection);
  if (shown.width <= 0 || shown.height <= 0) return;
  // Sprite space: the rectangle's centre at 0 and its shorter half side 1, so the filled part shows
  // the matching part of the sprite rather than the whole sprite squashed.
  const glm::vec2 centre = rect.center();
  const float unit = std::max(std::min(rect.width, rect.height) / 2, 1e-3f);
  AddQuad(shown, (shown.min() - centre) / unit, (shown.max() - centre) / unit, rect.size() / 2.0f / unit,
          color, kind, 0);
}

void UiRenderer::AddShadow(Rect rect, float scale, float opacity, int kind) {
  const float blur = kShadowBlurPixels;
  const Rect cast{rect.x, rect.y + kShadowDrop * scale, rect.width, rect.height};
  const Rect shown{cast.x - blur, cast.y - blur, cast.width + 2 * blur, cast.height + 2 * blur};
  const glm::vec2 centre = cast.center();
  const float unit = std::max(std::min(cast.width, cast.height) / 2, 1e-3f);
  AddQuad(shown, (shown.min() - centre) / unit, (shown.max() - centre) / unit, cast.size() / 2.0f / unit,
          {CornerRadius(kind), 0, 0, kShadowAlpha * opacity}, kShadow, 0);
}

void UiRenderer::AddLabel(const UiDrawItem& item, const UiTweens& tweens) {
  const Label& label = *item.label;
  const int pixelSize = static_cast<int>(std::lround(label.fontSize * item.scale));
  if (pixelSize < 1 || label.color.w <= 0) return;
  const LabelAtlas::Block* text = labels_.Get(label, pixelSize, static_cast<int>(std::floor(item.rect.width)),
                                              static_cast<int>(std::floor(item.rect.height)));
  if (!text) return;
  const auto width = static_cast<float>(text->width), height = static_cast<float>(text->height);
  const auto shadow = static_cast<float>(text->shadow), outline = static_cast<float>(text->outline);
  // Placed on whole pixels of the untweened rectangle, so resting text is sharp.
  const Rect block{std::floor(item.rect.x) +
                       TextLayout::Offset(width, item.rect.width, label.horizontalAlignment) - outline,
                   std::floor(item.rect.y) +
                       TextLayout::Offset(height, item.rect.height, label.verticalAlignment) - outline,
                   width + 2 * outline + shadow, height + 2 * outline + shadow};
  const UiTweens::Look look = tweens.Apply(label.gameObject(), block);
  AddQuad(look.rect, text->coordMin, text->coordMax, {1, 1}, Faded(label.color, look.opacity), kText,
          labels_.texture());
}

void UiRenderer::AddQuad(Rect rect, glm::vec2 coordMin, glm::vec2 coordMax, glm::vec2 extent, glm::vec4 color,
                         int kind, GLuint texture) {
  const glm::vec2 min = rect.min(), max = rect.max();
  const auto shape = static_cast<float>(kind);
  const Vertex topLeft{min, coordMin, extent, color, shape};
  const Vertex topRight{{max.x, min.y}, {coordMax.x, coordMin.y}, extent, color, shape};
  const Vertex bottomLeft{{min.x, max.y}, {coordMin.x, coordMax.y}, extent, color, shape};
  const Vertex bottomRight{max, coordMax, extent, color, shape};
  quads_.push_back({batcher_.Add(ProgramOf(kind), texture, rect),
                    {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight}});
}

// The quads in the order of their calls, each call's quads in draw-list order.
void UiRenderer::LayOutVertices() {
  runs_.assign(batcher_.batches().size(), Run{0, 0});
  for (const Quad& quad : quads_) runs_[quad.run].count += 6;
  GLint first = 0;
  for (Run& run : runs_) {
    run.first = first;
    first += run.count;
  }
  vertices_.resize(static_cast<size_t>(first));
  std::vector<GLint>& next = runStarts_;
  next.clear();
  for (const Run& run : runs_) next.push_back(run.first);
  for (const Quad& quad : quads_) {
    std::copy(quad.vertices.begin(), quad.vertices.end(), vertices_.begin() + next[quad.run]);
    next[quad.run] += 6;
  }
}

int UiRenderer::SpriteKind(const std::string& sprite) {
  for (const Sprite& known : kSprites)
    if (known.name == sprite) return known.kind;
  if (reportedSprites_.insert(sprite).second)
    Log::Error("Sprite \"" + sprite +
               "\" is not one the renderer draws (circle, ring, rounded, heart, star, check, cross, arrow, "
               "pause, camera, home, restart, lock, hearts, back); it shows as a plain rectangle");
  return kPlain;
}

void UiRenderer::Upload() {
  const size_t bytes = vertices_.size() * sizeof(Vertex);
  if (vertices_.size() == uploaded_.size() && std::memcmp(vertices_.data(), uploaded_.data(), bytes) == 0)
    return;
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices_.data(), GL_DYNAMIC_DRAW);
  uploaded_ = vertices_;
}

}  // namespace engine
