#include "render/world_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace engine {
namespace {

// How strongly a revealed mesh shows through what stands in front of it: enough to be seen coming,
// faint enough that the mesh in front still reads as in front.
constexpr float kRevealedAlpha = 0.35f;
// A mesh shows through an occluder only where it lies this many times as far from the eye as the
// occluder: what stands just behind it (a car under the craft, seen from above) reads around it anyway,
// and drawn through it would look as if on top of it.
constexpr float kRevealBeyond = 1.5f;

// Attribute locations match MeshBuffers. Light is worked out per vertex, since faces are flat and
// have the same light at every corner. Fog goes by the depth along the view and is worked out per
// vertex too: no face is longer than a road tile, over which the fog curve is near enough a
// straight line (a race picture differs by at most 3 levels of 255 from fog worked out per pixel).
// A pixel is then a bare interpolated colour, which is what a software rasteriser can afford at
// full resolution: the per-pixel fog was about a quarter of all the pixel work.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in float aUnlit;
layout(location = 8) in vec3 aPaint;
uniform mat4 uViewProjection;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 vColor;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // A model matrix is a rotation times a scale, so its inverse transpose is the matrix itself with
  // each axis divided by its squared length: right normals under any scale, without an inverse.
  mat3 linear = mat3(model);
  vec3 squared = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
  vec3 normal = normalize(linear * (aNormal / max(squared, vec3(1e-12))));
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, 0.5 + 0.5 * normal.y);
  vec3 albedo = aColor.rgb * aPaint;
  vec3 lit = albedo * (ambient + uSunColor * max(dot(normal, uSunDirection), 0.0));
  float fog = smoothstep(uFogRange.x, uFogRange.y, dot(world.xyz - uCameraPosition, uCameraForward));
  vColor = vec4(mix(mix(lit, albedo, aUnlit), uFogColor, fog), aColor.a);
  gl_Position = uViewProjection * world;
}
)";

// Also the sky's: both leave each pixel its interpolated colour.
constexpr const char* kColorFragment = R"(
in vec4 vColor;
out vec4 outColor;
void main() {
  outColor = vColor;
}
)";

// The sky is a grid over the whole screen on the far plane, so it only fills what meshes left
// empty. Its colour goes by how high the view ray points and is worked out at the grid's corners:
// the gradient is smooth enough that a grid of 6 by 10 draws it within two levels of 255 of the
// exact curve, at the cost of one interpolated colour a pixel. Below the horizon the sky is the
// horizon's colour, which the screen is cleared to, so cells wholly below it are left out: they
// would only be depth-tested away under the road.
constexpr int kSkyColumns = 6;
constexpr int kSkyRows = 10;
constexpr int kSkyVertices = kSkyColumns * kSkyRows * 6;

constexpr const char* kSkyVertex = R"(
uniform vec3 uForward;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uZenithColor;
uniform vec3 uHorizonColor;
out vec4 vColor;

vec2 Ndc(ivec2 corner) {
  return vec2(corner) / vec2(kCells) * 2.0 - 1.0;
}
float Rise(vec2 ndc) {
  return uForward.y + ndc.x * uRight.y + ndc.y * uUp.y;
}
void main() {
  // Two triangles a cell: corners (0,0) (0,1) (1,0), then (1,0) (0,1) (1,1).
  const ivec2 kCorners[6] = ivec2[6](ivec2(0, 0), ivec2(0, 1), ivec2(1, 0), ivec2(1, 0), ivec2(0, 1), ivec2(1, 1));
  int cell = gl_VertexID / 6;
  ivec2 origin = ivec2(cell % kCells.x, cell / kCells.x);
  // The ray's rise is linear over the screen, so a cell is below the horizon when its corners are.
  float highest = max(max(Rise(Ndc(origin)), Rise(Ndc(origin + ivec2(1, 0)))),
                      max(Rise(Ndc(origin + ivec2(0, 1))), Rise(Ndc(origin + ivec2(1, 1)))));
  if (highest <= 0.0) {
    gl_Position = vec4(-2.0, -2.0, 1.0, 1.0);  // every corner on one point off screen: nothing drawn
    vColor = vec4(uHorizonColor, 1.0);
    return;
  }
  vec2 ndc = Ndc(origin + kCorners[gl_VertexID % 6]);
  vec3 view = uForward + ndc.x * uRight + ndc.y * uUp;
  float height = view.y * inversesqrt(dot(view, view));
  vColor = vec4(mix(uHorizonColor, uZenithColor, smoothstep(0.0, 0.5, height)), 1.0);
  gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

void SetVec3(const ShaderProgram& shader, const char* name, glm::vec3 value) {
  glUniform3fv(shader.Uniform(name), 1, glm::value_ptr(value));
}

// The box in the world round a box in a model's space: each world axis reaches as far as the model's
// axes, turned and scaled, stretch along it.
Bounds WorldBox(const Bounds& box, const glm::mat4& model) {
  const glm::vec3 center(model * glm::vec4(box.center(), 1));
  const glm::vec3 half = box.size() * 0.5f;
  glm::vec3 reach(0);
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(glm::vec3(model[axis])) * half[axis];
  return {center - reach, center + reach};
}

glm::mat4 ModelMatrix(const Transform& transform) {
  const glm::mat3 rotation = glm::mat3_cast(transform.rotation());
  const glm::vec3 scale = transform.lossyScale();
  glm::mat4 model(1);
  for (int axis = 0; axis < 3; ++axis) model[axis] = glm::vec4(rotation[axis] * scale[axis], 0);
  model[3] = glm::vec4(transform.position(), 1);
  return model;
}

}  // namespace

WorldRenderer::~WorldRenderer() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &emptyVertexArray_);
}

void WorldRenderer::Init() {
  meshShader_.Start("mesh", kMeshVertex, kColorFragment);
  skyShader_.Start("sky",
                   "const ivec2 kCells = ivec2(" + std::to_string(kSkyColumns) + ", " +
                       std::to_string(kSkyRows) + ");\n" + kSkyVertex,
                   kColorFragment);
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &emptyVertexArray_);
}

bool WorldRenderer::FinishPrograms() {
  return meshShader_.Finish() && skyShader_.Finish();
}

void WorldRenderer::Clear(std::optional<ViewFrustum> view, glm::vec3 eye) {
  batcher_.Clear();
  view_ = view;
  eye_ = eye;
  occluders_ = Bounds::Empty();
  revealable_.clear();
}

void WorldRenderer::Add(const MeshRenderer& renderer) {
  const glm::mat4 model = ModelMatrix(renderer.transform());
  const MeshBounds& bounds = BoundsOf(*renderer.mesh);
  const float stretch = std::max(
      {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
  // A hair larger, so rounding never leaves out a mesh that touches the view.
  const float radius = bounds.radius * stretch * 1.001f + 1e-3f;
  const glm::vec3 center(model * glm::vec4(bounds.center, 1));
  if (view_) {
    if (!view_->MayShow(center, radius)) return;
    if (renderer.drawDistance > 0 && glm::distance(center, eye_) - radius > renderer.drawDistance) return;
  }
  const MeshInstance instance{model, renderer.color, renderer.unlit ? 1.0f : 0.0f};
  batcher_.Add(*renderer.mesh, instance);
  if (renderer.revealsBehind) {
    // Its depth-only copy, scaled away from the eye: the same outline on the screen, further off.
    MeshInstance pushed = instance;
    pushed.model = glm::translate(glm::mat4(1), eye_) * glm::scale(glm::mat4(1), glm::vec3(kRevealBeyond)) *
                   glm::translate(glm::mat4(1), -eye_) * model;
    batcher_.Add(*renderer.mesh, pushed, DrawPass::Occluder);
    const Bounds box = WorldBox(bounds.box, model);
    occluders_.Encapsulate(box.min);
    occluders_.Encapsulate(box.max);
  }
  if (renderer.revealed) {
    MeshInstance faint = instance;
    faint.color.w *= kRevealedAlpha;
    revealable_.push_back({renderer.mesh, faint, WorldBox(bounds.box, model)});
  }
}

void WorldRenderer::Add(const Mesh& mesh, const MeshInstance& instance, float radius) {
  if (view_ && !view_->MayShow(glm::vec3(instance.model[3]), radius * 1.001f + 1e-3f)) return;
  batcher_.Add(mesh, instance);
}

const WorldRenderer::MeshBounds& WorldRenderer::BoundsOf(const Mesh& mesh) {
  const auto [found, inserted] = bounds_.try_emplace(&mesh);
  MeshBounds& bounds = found->second;
  if (!inserted || mesh.vertices.empty()) return bounds;
  bounds.box = Bounds::Empty();
  for (const MeshVertex& vertex : mesh.vertices) bounds.box.Encapsulate(vertex.position);
  bounds.center = bounds.box.center();
  for (const MeshVertex& vertex : mesh.vertices)
    bounds.radius = std::max(bounds.radius, glm::distance(vertex.position, bounds.center));
  return bounds;
}

int WorldRenderer::Draw(const Camera& camera, glm::ivec2 size, const WorldStyle& style) {
  const float aspect = static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
  const glm::mat4 viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
  const Rect occluded = AddRevealed(viewProjection, size);
  batcher_.Group();
  UploadInstances();
  const glm::vec3 zenith(camera.backgroundColor);
  const glm::vec3 horizon = glm::mix(zenith, style.hazeColor, style.hazeAmount);

  glViewport(0, 0, size.x, size.y);
  glClearColor(horizon.x, horizon.y, horizon.z, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // Camera::ViewMatrix mirrors the world, see mesh.h
  glDisable(GL_BLEND);

  meshShader_.Use();
  glUniformMatrix4fv(meshShader_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  SetVec3(meshShader_, "uSunDirection", style.sunDirection);
  SetVec3(meshShader_, "uSunColor", style.sunColor);
  SetVec3(meshShader_, "uSkyAmbient", style.skyAmbient);
  SetVec3(meshShader_, "uGroundAmbient", style.groundAmbient);
  SetVec3(meshShader_, "uFogColor", horizon);
  SetVec3(meshShader_, "uCameraPosition", camera.transform().position());
  SetVec3(meshShader_, "uCameraForward", camera.transform().forward());
  const float fogEnd = std::min(style.fogEnd, camera.farClip);
  glUniform2f(meshShader_.Uniform("uFogRange"), std::min(style.fogStart, fogEnd), fogEnd);

  int drawCalls = DrawBatches(DrawPass::Opaque);
  DrawSky(camera, aspect, horizon);
  ++drawCalls;

  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  meshShader_.Use();
  drawCalls += DrawBatches(DrawPass::Translucent);
  drawCalls += DrawRevealed(occluded);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  return drawCalls;
}

void WorldRenderer::UploadInstances() {
  const auto& instances = batcher_.instances();
  const size_t bytes = instances.size() * sizeof(MeshInstance);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 3 / 2);
  // Orphaning the old storage lets the driver keep drawing from it while this frame's is written.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

// With only the occluders' depth in the depth buffer, a revealed mesh passes the depth test exactly
// where an occluder stands well in front of it. Entered and left blending, without depth writes.
// Only the pixels round the occluders are touched: the depth cleared and the revealed meshes filled
// there alone, which for a software rasteriser is most of the pass's cost.
int WorldRenderer::DrawRevealed(Rect occluded) {
  if (!batcher_.Has(DrawPass::Occluder) || !batcher_.Has(DrawPass::Revealed)) return 0;
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(occluded.x), static_cast<GLint>(occluded.y),
            static_cast<GLsizei>(occluded.width), static_cast<GLsizei>(occluded.height));
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  int drawCalls = DrawBatches(DrawPass::Occluder);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_GREATER);
  drawCalls += DrawBatches(DrawPass::Revealed);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_SCISSOR_TEST);
  return drawCalls;
}

// Revealed meshes are drawn only where the occluders stand, so one whose box stays out of their
// rectangle on the screen would cost its vertices and nothing else.
Rect WorldRenderer::AddRevealed(const glm::mat4& viewProjection, glm::ivec2 size) {
  if (occluders_.empty() || revealable_.empty()) return {};
  const Rect occluded = ScreenRect(occluders_, viewProjection, size);
  if (occluded.width <= 0 || occluded.height <= 0) return {};
  for (const Revealable& mesh : revealable_)
    if (ScreenRect(mesh.box, viewProjection, size).Overlaps(occluded))
      batcher_.Add(*mesh.mesh, mesh.instance, DrawPass::Revealed);
  return occluded;
}

Rect WorldRenderer::ScreenRect(const Bounds& box, const glm::mat4& viewProjection, glm::ivec2 size) {
  glm::vec2 low(1), high(-1);
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec4 clip = viewProjection * glm::vec4(box.Corner(corner), 1);
    // A corner behind the eye: the box may reach anywhere on the screen.
    if (clip.w <= 1e-4f) return {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    low = corner == 0 ? ndc : glm::min(low, ndc);
    high = corner == 0 ? ndc : glm::max(high, ndc);
  }
  const glm::ivec2 from =
      glm::clamp(glm::ivec2(glm::floor((low * 0.5f + 0.5f) * glm::vec2(size))), glm::ivec2(0), size);
  const glm::ivec2 to =
      glm::clamp(glm::ivec2(glm::ceil((high * 0.5f + 0.5f) * glm::vec2(size))), glm::ivec2(0), size);
  return {static_cast<float>(from.x), static_cast<float>(from.y), static_cast<float>(to.x - from.x),
          static_cast<float>(to.y - from.y)};
}

int WorldRenderer::DrawBatches(DrawPass pass) {
  int drawCalls = 0;
  for (const InstanceBatcher::Batch& batch : batcher_.batches()) {
    if (batch.pass != pass) continue;
    const MeshBuffers::Uploaded& mesh = meshes_.Get(*batch.mesh);
    if (mesh.indexCount == 0) continue;
    MeshBuffers::Bind(mesh, instanceBuffer_, batch.first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.count));
    ++drawCalls;
  }
  return drawCalls;
}

void WorldRenderer::DrawSky(const Camera& camera, float aspect, glm::vec3 horizon) {
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  skyShader_.Use();
  const Transform& view = camera.transform();
  const float halfHeight = std::tan(glm::radians(camera.fieldOfView) / 2);
  SetVec3(skyShader_, "uForward", view.forward());
  SetVec3(skyShader_, "uRight", view.right() * halfHeight * aspect);
  SetVec3(skyShader_, "uUp", view.up() * halfHeight);
  SetVec3(skyShader_, "uZenithColor", glm::vec3(camera.backgroundColor));
  SetVec3(skyShader_, "uHorizonColor", horizon);
  glBindVertexArray(emptyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, kSkyVertices);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
}

}  // namespace engine
