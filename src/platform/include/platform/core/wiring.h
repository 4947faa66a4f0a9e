// The references a scene builder must set on a component, checked in one expression: hubs assert it
// when they start, with a message that names the builder to fix.
#pragma once

namespace engine {

template <class... References>
constexpr bool AllSet(const References*... references) {
  return ((references != nullptr) && ...);
}

}  // namespace engine
