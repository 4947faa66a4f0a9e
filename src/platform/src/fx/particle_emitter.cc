#include "platform/fx/particle_emitter.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/fx/particle_system.h"

namespace engine {

void ParticleEmitter::OnFrame() {
  if (!system) return;
  const int64_t frame = Time::frameCount();
  // Frames are counted while the object is hidden too: a gap means it has just come back on.
  const bool cameBack = frame != lastFrame_ + 1;
  lastFrame_ = frame;
  const glm::vec3 at = transform().position();
  if (cameBack) {
    owed_ = 0;
    for (const ParticleBurst& burst : onset) system->Emit(burst, at);
  }
  owed_ += rate * intensity * Time::deltaTime();
  const float whole = std::floor(owed_);
  if (whole >= 1) {
    system->Emit(stream, at, static_cast<int>(whole));
    owed_ -= whole;
  }
}

}  // namespace engine
