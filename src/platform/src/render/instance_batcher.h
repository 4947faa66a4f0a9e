// Groups a frame's mesh instances so that each mesh is drawn with one instanced call. The instances of
// a mesh lie next to each other in one array, uploaded once a frame; translucent instances form
// batches of their own after every opaque one, since they blend over what is already drawn, and the
// two passes that show revealed meshes through the meshes in front of them come last.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;

// In drawing order.
enum class DrawPass : uint8_t { Opaque, Translucent, Occluder, Revealed };
inline constexpr DrawPass kDrawPasses[] = {DrawPass::Opaque, DrawPass::Translucent, DrawPass::Occluder,
                                           DrawPass::Revealed};

// One object's placement and look, exactly as the mesh shader reads it per instance.
struct MeshInstance {
  glm::mat4 model;
  glm::vec4 color;
  float unlit;
};

class InstanceBatcher {
 public:
  struct Batch {
    const Mesh* mesh;
    DrawPass pass;
    uint32_t first;  // index into instances()
    uint32_t count;
  };

  void Clear();
  // Opaque or translucent by the instance's alpha.
  void Add(const Mesh& mesh, const MeshInstance& instance);
  void Add(const Mesh& mesh, const MeshInstance& instance, DrawPass pass);
  // Orders what was added into batches. A batch keeps its place from frame to frame (meshes in the
  // order first seen), so overlapping translucent batches do not flicker.
  void Group();

  const std::vector<Batch>& batches() const { return batches_; }
  const std::vector<MeshInstance>& instances() const { return instances_; }
  bool Has(DrawPass pass) const;

 private:
  struct Key {
    const Mesh* mesh;
    DrawPass pass;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<const Mesh*>()(key.mesh) ^ static_cast<size_t>(key.pass);
    }
  };
  struct Added {
    uint32_t slot;
    MeshInstance instance;
  };

  void GroupPass(DrawPass pass, uint32_t& next);

  // Every key ever seen, by first sight. Meshes live as long as the game, so this stops growing and
  // a warm frame allocates nothing.
  std::unordered_map<Key, uint32_t, KeyHash> slotOf_;
  std::vector<Key> keys_;
  std::vector<uint32_t> counts_;
  std::vector<uint32_t> cursors_;
  std::vector<Added> added_;
  std::vector<Batch> batches_;
  std::vector<MeshInstance> instances_;
};

}  // namespace engine
