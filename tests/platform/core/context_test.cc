/*
 * Checks that state such as the random generator, the captured log and the settings store belongs
 * to a context, and that scopes and runtimes decide which context is current on a thread. The
 * first test nests scopes over two bare contexts. The second walks one thread through set-up code,
 * a first runtime, a second made beside it and the end of both, so each step there relies on the
 * ones before it.
 */
#include "platform/core/context.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/recording_audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/runtime/runtime.h"
#include "platform/system/recording_url_opener.h"

namespace engine {
namespace {

struct Counter {
  int value = 0;
};

std::unique_ptr<Runtime> MakeRuntime(std::unique_ptr<SettingsStore> settings = SettingsStore::InMemory()) {
  return std::make_unique<Runtime>(RuntimeDevices{std::move(settings),
                                                  std::make_unique<RecordingAudioBackend>(),
                                                  std::make_unique<RecordingUrlOpener>()});
}

TEST(ContextTest, EachContextKeepsItsOwnValuesAndAScopeRestoresTheOneBefore) {
  Context first, second;
  {
    const Context::Scope inFirst(first);
    Context::Current().Get<Counter>().value = 1;
    {
      const Context::Scope inSecond(second);
      EXPECT_EQ(&Context::Current(), &second);
      EXPECT_EQ(Context::Current().Get<Counter>().value, 0) << "a new context starts afresh";
      Context::Current().Get<Counter>().value = 2;
    }
    EXPECT_EQ(&Context::Current(), &first);
    EXPECT_EQ(Context::Current().Get<Counter>().value, 1);
  }
  // No scope is open any more, so the value is read from the object itself: the 2 written in the
  // inner scope stayed with its context.
  EXPECT_EQ(second.Get<Counter>().value, 2);
}

// What set-up code prepares on a thread (the seed, a log line, the saved progress) belongs to the
// first runtime made there; a second one made while it runs leaves it current, and once both are
// gone the thread starts from nothing again.
TEST(ContextTest, TheFirstRuntimeOnAThreadTakesOverItsSetUpAndOthersLeaveItCurrent) {
  Random::Seed(7);
  const uint64_t seeded = Random::State();
  Log::ClearCaptured();
  Log::Info("before the runtime");
  auto settings = SettingsStore::InMemory();
  // Taken before the move, which leaves `settings` null; the pointer serves only to compare
  // addresses.
  SettingsStore* store = settings.get();
  auto first = MakeRuntime(std::move(settings));
  EXPECT_EQ(&Context::Current(), &first->context());
  EXPECT_EQ(Random::State(), seeded);
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(&SettingsStore::Get(), store);

  auto second = MakeRuntime();
  EXPECT_EQ(&Context::Current(), &first->context()) << "made beside it, the second waits its turn";
  EXPECT_EQ(&SettingsStore::Get(), store);
  EXPECT_EQ(&Scene::Get(), &first->scene());
  {
    const Context::Scope inSecond(second->context());
    EXPECT_EQ(&Scene::Get(), &second->scene());
    EXPECT_EQ(&SettingsStore::Get(), &second->settings()) << "its own devices serve it";
    EXPECT_TRUE(Log::Captured().empty());
  }
  // The second runtime goes first, to show that ending one that is not current leaves the first in
  // place.
  second.reset();
  EXPECT_EQ(&Context::Current(), &first->context());
  first.reset();
  EXPECT_FALSE(Scene::Exists());
  EXPECT_TRUE(Log::Captured().empty());
  EXPECT_NE(Random::State(), seeded);
}

}  // namespace
}  // namespace engine
