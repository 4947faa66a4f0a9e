/*
 * Tracks the current context and keeps a loose one per thread for code that runs without any
 * other, which a later owner can take over.
 */
#include "platform/core/context.h"

#include <atomic>

namespace engine {
namespace {

thread_local std::unique_ptr<Context> looseContext;

}  // namespace

Context::~Context() {
  if (current_ == this) current_ = nullptr;
  // Values are destroyed in reverse order of making, so one made later may still use an earlier
  // one.
  for (auto slot = made_.rbegin(); slot != made_.rend(); ++slot) slots_[*slot].destroy(slots_[*slot].value);
}

Context* Context::SetCurrent(Context* context) {
  Context* previous = current_;
  current_ = context;
  return previous;
}

Context& Context::Loose() {
  if (!looseContext) looseContext = std::make_unique<Context>();
  current_ = looseContext.get();
  return *looseContext;
}

std::unique_ptr<Context> Context::TakeLooseOrMake() {
  // A current context other than the loose one is left in place and the caller gets a new one.
  // Otherwise the loose one is handed over with all it holds.
  if (current_ && current_ != looseContext.get()) return std::make_unique<Context>();
  Current();
  return std::move(looseContext);
}

size_t Context::NextSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

}  // namespace engine
