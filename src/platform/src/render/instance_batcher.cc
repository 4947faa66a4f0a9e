/*
 * Sorts mesh instances into one contiguous array, with one batch for each mesh and pass in use.
 * Adding gives a new pair a slot and counts into it; Group() then lays the batches out pass by
 * pass and copies the instances into place. Has() looks at those batches, so it answers for the
 * last Group().
 */
#include "render/instance_batcher.h"

#include <algorithm>

namespace engine {

void InstanceBatcher::Clear() {
  added_.clear();
  // Slots outlive the clear, so a mesh seen before keeps its own; those left at 0 get no batch.
  std::fill(counts_.begin(), counts_.end(), 0);
}

void InstanceBatcher::Add(const Mesh& mesh, const MeshInstance& instance) {
  Add(mesh, instance, instance.color.w < 1 ? DrawPass::Translucent : DrawPass::Opaque);
}

void InstanceBatcher::Add(const Mesh& mesh, const MeshInstance& instance, DrawPass pass) {
  const Key key{&mesh, pass};
  auto [found, inserted] = slotOf_.try_emplace(key, static_cast<uint32_t>(keys_.size()));
  if (inserted) {
    keys_.push_back(key);
    counts_.push_back(0);
    cursors_.push_back(0);
  }
  ++counts_[found->second];
  added_.push_back({found->second, instance});
}

void InstanceBatcher::Group() {
  batches_.clear();
  uint32_t next = 0;
  for (const DrawPass pass : kDrawPasses) GroupPass(pass, next);
  instances_.resize(added_.size());
  // With counts 2 and 3 the cursors start at 0 and 2; each copy moves its own on, which keeps the
  // order of adding within a batch.
  for (const Added& added : added_) instances_[cursors_[added.slot]++] = added.instance;
}

void InstanceBatcher::GroupPass(DrawPass pass, uint32_t& next) {
  for (uint32_t slot = 0; slot < keys_.size(); ++slot) {
    if (keys_[slot].pass != pass || counts_[slot] == 0) continue;
    batches_.push_back({keys_[slot].mesh, pass, next, counts_[slot]});
    cursors_[slot] = next;
    next += counts_[slot];
  }
}

bool InstanceBatcher::Has(DrawPass pass) const {
  // Not std::ranges: the web build's library lacks its algorithms.
  return std::any_of(batches_.begin(), batches_.end(),
                     [pass](const Batch& batch) { return batch.pass == pass; });
}

}  // namespace engine
