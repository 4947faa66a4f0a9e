#include <emscripten.h>

#include "platform/input/touch_device.h"

namespace engine {

// A browser is the same on a phone and a desktop; its pointer tells them apart: a phone's main
// pointer is a finger and it has no fine one (a mouse, a trackpad) besides.
bool IsTouchOnlyDevice() {
  return EM_ASM_INT({
           return matchMedia('(pointer: coarse)').matches && !matchMedia('(any-pointer: fine)').matches ? 1
                                                                                                        : 0;
         }) != 0;
}

}  // namespace engine
