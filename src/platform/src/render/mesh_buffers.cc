/*
 * Copies a mesh's vertices and indices into GL buffers and ties them to a vertex array that later
 * draws can bind. Get looks a mesh up by its address and runs Upload on a miss; its result then
 * goes to Bind with the buffer of instance records. Upload sets the mesh's own attributes once,
 * while the instance attributes get their pointers only in Bind, so Bind has to come before each
 * batch's draw.
 */
#include "render/mesh_buffers.h"

#include <cassert>
#include <cstddef>

#include "platform/render/mesh.h"
#include "render/instance_batcher.h"

namespace engine {
namespace {

// Attribute locations, as the mesh shader declares them.
constexpr GLuint kPosition = 0;
constexpr GLuint kNormal = 1;
constexpr GLuint kModelColumn0 = 2;  // four columns, 2 to 5
constexpr GLuint kColor = 6;
constexpr GLuint kUnlit = 7;
constexpr GLuint kPaint = 8;

const void* Offset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

}  // namespace

MeshBuffers::~MeshBuffers() {
  for (auto& [mesh, uploaded] : uploaded_) {
    glDeleteVertexArrays(1, &uploaded.vertexArray);
    glDeleteBuffers(1, &uploaded.vertices);
    glDeleteBuffers(1, &uploaded.indices);
  }
}

const MeshBuffers::Uploaded& MeshBuffers::Get(const Mesh& mesh) {
  auto found = uploaded_.find(&mesh);
  // The address is the whole key, so vertices added to a mesh after its first Get do not reach the
  // GPU.
  if (found == uploaded_.end()) found = uploaded_.emplace(&mesh, Upload(mesh)).first;
  return found->second;
}

MeshBuffers::Uploaded MeshBuffers::Upload(const Mesh& mesh) {
  for ([[maybe_unused]] uint32_t index : mesh.indices)
    assert(index < mesh.vertices.size() && "mesh index past its vertices: build the mesh with Add* only");
  Uploaded up;
  up.indexCount = static_cast<GLsizei>(mesh.indices.size());
  glGenVertexArrays(1, &up.vertexArray);
  glGenBuffers(1, &up.vertices);
  glGenBuffers(1, &up.indices);
  glBindVertexArray(up.vertexArray);

  glBindBuffer(GL_ARRAY_BUFFER, up.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        Offset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(kNormal);
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        Offset(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(kPaint);
  glVertexAttribPointer(kPaint, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        Offset(offsetof(MeshVertex, paint)));

  // The vertex array records this binding, so it must be made while that array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, up.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);

  // Locations 2 to 7 advance once per instance; paint, at 8, stays per vertex.
  for (GLuint location = kModelColumn0; location <= kUnlit; ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
  }
  // Unbound so that a later index buffer binding cannot replace this mesh's.
  glBindVertexArray(0);
  return up;
}

void MeshBuffers::Bind(const Uploaded& mesh, GLuint instances, GLuint firstInstance) {
  glBindVertexArray(mesh.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  // GL 3.3 and GLES 3.0 have no base instance for instanced draws, so the instance attributes are
  // pointed at the batch's first record instead.
  const size_t base = sizeof(MeshInstance) * firstInstance;
  constexpr auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
  // A matrix attribute takes one location per column. With firstInstance 3, column 2 is read from
  // 3 * sizeof(MeshInstance) + 32 bytes, as model opens the record.
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(kModelColumn0 + column, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
  glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, color)));
  glVertexAttribPointer(kUnlit, 1, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, unlit)));
}

}  // namespace engine
