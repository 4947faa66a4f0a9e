#include "platform/render/renderer.h"

#include <algorithm>
#include <glm/common.hpp>
#include <optional>
#include <string>

#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/fx/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/ui_tweens.h"
#include "platform/render/world_style.h"
#include "platform/ui/ui_system.h"
#include "render/gl.h"
#include "render/scaled_target.h"
#include "render/ui_renderer.h"
#include "render/world_renderer.h"

namespace engine {
namespace {

// Shown where no camera is enabled, such as between scenes or in a scene made only of canvases.
constexpr glm::vec3 kNoCameraColor{0.07f, 0.08f, 0.11f};

bool ContextIsRecentEnough() {
  const int version = GlVersion();
  const bool desktop = GlIsDesktop();
  if (desktop ? version >= 33 : version >= 30) return true;
  Log::Error(std::string("The game needs OpenGL 3.3 or OpenGL ES 3.0; this context is ") +
             (desktop ? "OpenGL " : "OpenGL ES ") + std::to_string(version / 10) + "." +
             std::to_string(version % 10));
  return false;
}

// Nothing after the world reads its depth, so the driver need not keep it: a tiled GPU then never
// writes it out to memory, and a software one may skip its work on it.
void ForgetDepth(bool offscreen) {
  if (!GlCanInvalidate()) return;
  const GLenum depth = offscreen ? GL_DEPTH_ATTACHMENT : GL_DEPTH;
  glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
}

}  // namespace

class Renderer::Impl {
 public:
  void Init() {
    world_.Init();
    ui_.Init();
  }
  bool Ready() { return world_.FinishPrograms() && ui_.FinishPrograms(); }
  void Render(UiSystem& ui, glm::ivec2 screen);

  UiTweens tweens_;
  WorldStyle style_;
  float renderScale_ = 1;
  FrameStats stats_;

 private:
  void Collect(const Camera* camera, glm::ivec2 screen);
  // The size the 3D view is drawn at, before the render scale's framebuffer is known to work.
  glm::ivec2 ScaledSize(glm::ivec2 screen) const;
  void DrawWorld(const Camera& camera, glm::ivec2 screen);

  WorldRenderer world_;
  UiRenderer ui_;
  ScaledTarget scaled_;
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::Create() {
  if (!ContextIsRecentEnough()) return nullptr;
  std::unique_ptr<Renderer> renderer(new Renderer());
  renderer->impl_->Init();
  return renderer;
}

bool Renderer::Ready() {
  return impl_->Ready();
}

void Renderer::SetRenderScale(float scale) {
  impl_->renderScale_ = std::clamp(scale, kMinRenderScale, 1.0f);
}

WorldStyle& Renderer::style() {
  return impl_->style_;
}

UiTweens& Renderer::tweens() {
  return impl_->tweens_;
}

const Renderer::FrameStats& Renderer::stats() const {
  return impl_->stats_;
}

void Renderer::Render(UiSystem& ui, glm::ivec2 screen) {
  impl_->Render(ui, screen);
}

void Renderer::Impl::Render(UiSystem& ui, glm::ivec2 screen) {
  stats_ = {};
  if (screen.x <= 0 || screen.y <= 0) return;
  const Camera* camera = Camera::Current();
  Collect(camera, screen);
  if (camera) {
    DrawWorld(*camera, screen);
    stats_.meshInstances = world_.instanceCount();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    glClearColor(kNoCameraColor.x, kNoCameraColor.y, kNoCameraColor.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Hidden animators too: the tweens keep count of what they fire while out of sight.
  tweens_.Update(Animator::All(), Time::realtimeSinceStartup());
  const std::vector<UiDrawItem>& items = ui.DrawList();
  tweens_.FollowPointer(items);
  stats_.drawCalls += ui_.Draw(items, screen, tweens_);
  stats_.labelRebuilds = ui_.labelRebuilds();
}

void Renderer::Impl::Collect(const Camera* camera, glm::ivec2 screen) {
  std::optional<ViewFrustum> view;
  if (camera) {
    // The wider of the two shapes the view may take: with the field of view set vertically, the
    // wider frustum holds the narrower one.
    const auto aspect = [](glm::ivec2 size) {
      return static_cast<float>(size.x) / static_cast<float>(size.y);
    };
    const float widest = std::max(aspect(screen), aspect(ScaledSize(screen)));
    view.emplace(camera->ProjectionMatrix(widest) * camera->ViewMatrix());
  }
  world_.Clear(view, camera ? camera->transform().position() : glm::vec3(0));
  for (const MeshRenderer* renderer : MeshRenderer::All()) {
    // Most pooled objects wait inactive.
    if (renderer->mesh && renderer->isActiveAndEnabled()) world_.Add(*renderer);
  }
  if (!camera) return;
  for (const ParticleSystem* system : ParticleSystem::All())
    if (system->isActiveAndEnabled()) system->Draw(world_, camera->transform());
}

glm::ivec2 Renderer::Impl::ScaledSize(glm::ivec2 screen) const {
  return glm::max(glm::ivec2(glm::round(glm::vec2(screen) * renderScale_)), glm::ivec2(1));
}

void Renderer::Impl::DrawWorld(const Camera& camera, glm::ivec2 screen) {
  const glm::ivec2 scaled = ScaledSize(screen);
  const bool offscreen = scaled != screen && scaled_.Bind(scaled);
  if (!offscreen) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  stats_.drawCalls += world_.Draw(camera, offscreen ? scaled : screen, style_);
  ForgetDepth(offscreen);
  if (offscreen) scaled_.BlitToScreen(screen);
}

std::vector<uint8_t> Renderer::ReadPixels(glm::ivec2 screen) const {
  const size_t row = static_cast<size_t>(screen.x) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(screen.y));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, screen.x, screen.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<uint8_t> topDown(bottomUp.size());
  for (int y = 0; y < screen.y; ++y)
    std::copy_n(bottomUp.begin() + static_cast<ptrdiff_t>(row * static_cast<size_t>(screen.y - 1 - y)), row,
                topDown.begin() + static_cast<ptrdiff_t>(row * static_cast<size_t>(y)));
  for (size_t alpha = 3; alpha < topDown.size(); alpha += 4) topDown[alpha] = 255;
  return topDown;
}

}  // namespace engine
