/*
 * Application is reached through its static Get(), so the addresses opened there must arrive at
 * the opener that was handed to its constructor.
 */
#include "platform/system/application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/system/recording_url_opener.h"
#include "platform/system/store_page_url.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ApplicationTest, TheRecordingOpenerKeepsAddressesInOrderUntilTaken) {
  auto opener = std::make_unique<RecordingUrlOpener>();
  // This reference is taken before std::move empties the unique_ptr, and gives the test its only
  // way to reach the opener afterwards.
  RecordingUrlOpener& recorded = *opener;
  Application application(std::move(opener));

  Application::Get().OpenUrl(StorePageUrl("com.zivrantol"));
  Application::Get().OpenUrl("https://example.com/privacy");
  EXPECT_THAT(recorded.TakeUrls(), ElementsAre(StorePageUrl("com.zivrantol"), "https://example.com/privacy"));
  // TakeUrls clears the record as it returns it, so a second call yields nothing.
  EXPECT_THAT(recorded.TakeUrls(), IsEmpty());

  Application::Get().OpenUrl("https://example.com/again");
  EXPECT_THAT(recorded.urls(), ElementsAre("https://example.com/again"));
  EXPECT_FALSE(application.quitRequested()) << "opening a page is no reason to quit";
}

}  // namespace
}  // namespace engine
