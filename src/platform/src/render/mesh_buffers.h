// The GPU copy of every mesh drawn so far. A mesh is uploaded the first time it is seen and kept for
// the renderer's life: meshes are built once and shared, so nothing of theirs is uploaded again.
#pragma once

#include <unordered_map>

#include "render/gl.h"

namespace engine {

class Mesh;

class MeshBuffers {
 public:
  struct Uploaded {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
  };

  MeshBuffers() = default;
  MeshBuffers(const MeshBuffers&) = delete;
  MeshBuffers& operator=(const MeshBuffers&) = delete;
  ~MeshBuffers();

  // The mesh's buffers, uploading them on first sight.
  const Uploaded& Get(const Mesh& mesh);
  // Binds the mesh's vertex array with its per-instance attributes reading MeshInstance records from
  // the given buffer, starting at the given record. The buffer is bound here, since a mesh uploaded
  // just before leaves its own vertices bound to GL_ARRAY_BUFFER.
  static void Bind(const Uploaded& mesh, GLuint instances, GLuint firstInstance);

 private:
  Uploaded Upload(const Mesh& mesh);

  std::unordered_map<const Mesh*, Uploaded> uploaded_;
};

}  // namespace engine
