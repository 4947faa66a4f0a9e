// The coroutine types the timed sequences are built on, as engine::co. A standard library from
// before <coroutine> (the web's libc++ 13) has them under std::experimental, where its compiler
// looks for them too.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::co
#else
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::co
#endif
