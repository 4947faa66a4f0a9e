// A line of UTF-8 text on a canvas: scores, timers, prices, localised captions. The HUD rewrites its
// labels every frame, so setting an unchanged text costs nothing and the renderer rebuilds a label's
// texture only when its revision moves.
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "platform/ui/widget.h"

namespace engine {

class Label : public Widget {
 public:
  Label() : Widget(WidgetKind::Label) {}

  enum class HorizontalAlignment { Left, Center, Right };
  enum class VerticalAlignment { Top, Middle, Bottom };
  // The body font for reading, the title font for a screen's name and big announcements.
  enum class Face { Body, Title };

  // In reference units; the renderer multiplies it by the canvas's scale.
  float fontSize = 36;
  // Colour and size are read at every draw; they do not move the revision.
  glm::vec4 color{1, 1, 1, 1};
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
  VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
  Face face = Face::Body;
  // A dark rim round the letters, as titles always have: for text that lies on the open scene, sky
  // and grass, rather than on a panel.
  bool rimmed = false;

  const std::string& text() const { return text_; }
  // Reuses the text's buffer, so it allocates only for a text longer than any before it.
  void SetText(std::string_view text);
  // Grows by one with every change of text.
  uint64_t revision() const { return revision_; }

 private:
  std::string text_;
  uint64_t revision_ = 0;
};

}  // namespace engine
