// Draws the 3D scene through a camera: every mesh renderer handed in, instanced by mesh, lit by the
// sun and fogged into the sky, which then fills whatever the meshes left uncovered.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/physics/bounds.h"
#include "platform/render/world_style.h"
#include "platform/ui/rect.h"
#include "render/gl.h"
#include "render/instance_batcher.h"
#include "render/mesh_buffers.h"
#include "render/shader_program.h"
#include "render/view_frustum.h"

namespace engine {

class Camera;
class Mesh;
class MeshRenderer;

class WorldRenderer {
 public:
  WorldRenderer() = default;
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;
  ~WorldRenderer();

  // Hands the shaders to the driver; FinishPrograms is false, after logging why, when a shader does not
  // build.
  void Init();
  bool FinishPrograms();

  // Starts a frame's list of meshes; those wholly outside the view, when one is given, are left out,
  // and so are those farther from the eye than their draw distance.
  void Clear(std::optional<ViewFrustum> view, glm::vec3 eye = glm::vec3(0));
  void Add(const MeshRenderer& renderer);
  // One instance of a mesh, left out when a sphere of the given radius around its place is out of view.
  void Add(const Mesh& mesh, const MeshInstance& instance, float radius);
  // Into the bound framebuffer of the given size; returns the number of draw calls.
  int Draw(const Camera& camera, glm::ivec2 size, const WorldStyle& style);

  size_t instanceCount() const { return batcher_.instances().size(); }

 private:
  // Round the mesh in its own space, worked out the first time it is drawn: the sphere to test it
  // against the view, the box to tell where it stands on the screen.
  struct MeshBounds {
    glm::vec3 center{0};
    float radius = 0;
    Bounds box;
  };
  const MeshBounds& BoundsOf(const Mesh& mesh);
  void UploadInstances();
  int DrawBatches(DrawPass pass);
  // Adds the revealed meshes that may show through the occluders; returns the occluders' rectangle.
  Rect AddRevealed(const glm::mat4& viewProjection, glm::ivec2 size);
  int DrawRevealed(Rect occluded);
  // The pixels a box may cover within a screen of this size, in whole pixels counted from the
  // bottom-left as glScissor takes them.
  static Rect ScreenRect(const Bounds& box, const glm::mat4& viewProjection, glm::ivec2 size);
  void DrawSky(const Camera& camera, float aspect, glm::vec3 horizon);

  InstanceBatcher batcher_;
  std::optional<ViewFrustum> view_;
  glm::vec3 eye_{0};
  // The box round this frame's occluders, in the world.
  Bounds occluders_;
  // A revealed mesh waits here, with its box in the world, until the frame's occluders are known.
  struct Revealable {
    const Mesh* mesh;
    MeshInstance instance;
    Bounds box;
  };
  std::vector<Revealable> revealable_;
  // Meshes live as long as the game, so this stops growing.
  std::unordered_map<const Mesh*, MeshBounds> bounds_;
  MeshBuffers meshes_;
  ShaderProgram meshShader_;
  ShaderProgram skyShader_;
  GLuint instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;  // in bytes
  GLuint emptyVertexArray_ = 0;  // the sky's triangle comes from gl_VertexID alone
};

}  // namespace engine
