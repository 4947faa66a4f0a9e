/*
 * Replaces the text and raises the revision only when the text differs.
 */
#include "platform/ui/label.h"

namespace engine {

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  ++revision_;
}

}  // namespace engine
