/*
 * Keeps one offscreen framebuffer, with a colour and a depth renderbuffer, that is made on the
 * first Bind and rebuilt when the size changes. Drawing goes between Bind and BlitToScreen, which
 * reads the size Bind stored.
 */
#include "render/scaled_target.h"

#include <string>

#include "platform/core/log.h"

namespace engine {

ScaledTarget::~ScaledTarget() {
  Release();
}

void ScaledTarget::Release() {
  // GL ignores the name 0 here, so releasing a target that was never allocated, or releasing
  // twice, does nothing.
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  size_ = {0, 0};
}

bool ScaledTarget::Bind(glm::ivec2 size) {
  if (failed_) return false;
  if (framebuffer_ && size == size_) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
  }
  Release();
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("Render scale ignored: a " + std::to_string(size.x) + "x" + std::to_string(size.y) +
               " framebuffer is incomplete (status " + std::to_string(status) +
               "); drawing at full resolution");
    // The caller goes on to draw to the screen, so that framebuffer is left bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Release();
    // Release does not clear this, so later calls return false at once, whatever the size, and the
    // error is logged once.
    failed_ = true;
    return false;
  }
  size_ = size;
  return true;
}

void ScaledTarget::BlitToScreen(glm::ivec2 screen) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Linear filtering is allowed because only colour is copied; GL accepts a depth blit with
  // nearest filtering alone.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, screen.x, screen.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
