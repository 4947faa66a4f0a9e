// Draws the 3D scene through a camera: every mesh renderer handed in, instanced by mesh, lit by the
// sun and fogged into the sky, which then fills whatever the meshes left uncovered.
#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>

#include "platform/render/instance_batcher.h"
#include "platform/render/mesh_buffers.h"
#include "platform/render/shader_program.h"
#include "platform/render/world_style.h"

namespace engine {

class Camera;
class MeshRenderer;

class WorldRenderer {
 public:
  WorldRenderer() = default;
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;
  ~WorldRenderer();

  // False, after logging why, when a shader does not build.
  bool Init();

  void Clear() { batcher_.Clear(); }
  void Add(const MeshRenderer& renderer);
  // Into the bound framebuffer of the given size; returns the number of draw calls.
  int Draw(const Camera& camera, glm::ivec2 size, const WorldStyle& style);

  size_t instanceCount() const { return batcher_.instances().size(); }

 private:
  void UploadInstances();
  int DrawBatches(bool translucent);
  void DrawSky(const Camera& camera, float aspect, glm::vec3 horizon);

  InstanceBatcher batcher_;
  MeshBuffers meshes_;
  ShaderProgram meshShader_;
  ShaderProgram skyShader_;
  GLuint instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;  // in bytes
  GLuint emptyVertexArray_ = 0;  // the sky's triangle comes from gl_VertexID alone
};

}  // namespace engine
