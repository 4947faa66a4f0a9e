/*
 * Feeds the automation driver JSON requests and compares the parsed answers, with the refused ones
 * gathered in one test and the working ones in the others. The fixture loads a scene with an
 * inactive child under a parent and registers a second, empty scene for the load request. Requests
 * within a test share one driver, so a later answer shows what an earlier request changed.
 */
#include "app/automation_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "support/headless_fixture.h"

namespace app {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

class AutomationDriverTest : public testing_support::HeadlessTest {
 protected:
  AutomationDriverTest() {
    scene().RegisterScene("Yard", [this] {
      engine::GameObject& hangar = scene().CreateObject("Hangar");
      engine::GameObject& door = scene().CreateObject("Door", &hangar.transform());
      door.transform().SetLocalPosition({1, 2, 3});
      // Switched off so that the searches by path and by name are both tried on an inactive
      // object.
      door.SetActive(false);
    });
    scene().RegisterScene("Field", [] {});
    scene().LoadNow("Yard");
  }
  json Ask(std::string_view line) { return json::parse(driver.Handle(line)); }

  AutomationDriver driver{runtime(), 1.0f / 60};
};

TEST_F(AutomationDriverTest, BadRequestsAreAnsweredWithAClearErrorAndServingGoesOn) {
  struct Case {
    const char* request;
    const char* error;
  };
  // Each row pairs a request with a fragment its error must contain. 4294967296 is 2^32, the first
  // whole number that needs a 33rd bit, so it is a valid integer and still refused.
  const Case cases[] = {
      {"{not json", "malformed JSON"},
      {"[1,2]", "JSON object"},
      {R"({"frames":3})", "\"cmd\""},
      {R"({"cmd":7})", "\"cmd\""},
      {R"({"cmd":"bogus"})", "unknown command \"bogus\""},
      {R"({"cmd":"step","frames":"three"})", "\"frames\" must be an integer"},
      {R"({"cmd":"step","frames":-1})", "\"frames\""},
      {R"({"cmd":"find","path":"Hangar/Window"})", "no object at path \"Hangar/Window\""},
      {R"({"cmd":"find","name":42})", "\"name\" must be a string"},
      {R"({"cmd":"find"})", "names no object"},
      {R"({"cmd":"load","scene":"Moon"})", "no scene named \"Moon\""},
      {R"({"cmd":"settings.set","key":"money","int":1.5})", "\"int\" must be an integer"},
      {R"({"cmd":"settings.set","key":"money","int":4294967296})", "32 bits"},
      {R"({"cmd":"settings.set","key":"money"})", "exactly one"},
      {R"({"cmd":"seed"})", "missing \"value\""},
  };
  for (const Case& c : cases) {
    const json answer = Ask(c.request);
    EXPECT_EQ(answer["ok"], false) << c.request;
    EXPECT_THAT(answer.value("error", ""), HasSubstr(c.error)) << c.request;
  }
  // The driver still answers after the whole table, and the failed load of Moon has not replaced
  // the scene.
  EXPECT_EQ(Ask(R"({"cmd":"scene"})")["name"], "Yard");
}

TEST_F(AutomationDriverTest, StepsFindsLoadsAndReadsSettings) {
  const json stepped = Ask(R"({"cmd":"step","frames":3})");
  EXPECT_EQ(stepped["ok"], true);
  EXPECT_EQ(stepped["frame"], 3);

  const json door = Ask(R"({"cmd":"find","path":"Hangar/Door"})");
  EXPECT_EQ(door["found"], true);
  EXPECT_EQ(door["active"], false);
  EXPECT_EQ(door["position"], json::array({1, 2, 3}));
  EXPECT_EQ(Ask(R"({"cmd":"find","name":"Door"})")["path"], "Hangar/Door")
      << "a name finds inactive objects too";

  EXPECT_EQ(Ask(R"({"cmd":"settings.set","key":"money","int":263})")["ok"], true);
  EXPECT_EQ(Ask(R"({"cmd":"settings.get","key":"money"})")["int"], 263);
  // A half has an exact binary form, so the equality below holds whether the value is kept as a
  // float or a double.
  EXPECT_EQ(Ask(R"({"cmd":"settings.set","key":"volume","float":0.5})")["ok"], true);
  EXPECT_EQ(Ask(R"({"cmd":"settings.get","key":"volume"})")["float"], 0.5);
  EXPECT_EQ(Ask(R"({"cmd":"settings.get","key":"nothing"})")["exists"], false);

  const json loaded = Ask(R"({"cmd":"load","scene":"Field"})");
  EXPECT_EQ(loaded["name"], "Field");
  // Field creates no objects, so a Hangar found here would be one left over from Yard.
  EXPECT_EQ(Ask(R"({"cmd":"find","path":"Hangar"})")["ok"], false);
}

TEST_F(AutomationDriverTest, LogRequestTakesTheLinesSinceTheLastOne) {
  // Clears the lines logged before this point; otherwise the count of two below could be off.
  engine::Log::TakeCaptured();
  engine::Log::Info("first");
  engine::Log::Error("second");
  const json lines = Ask(R"({"cmd":"log"})")["lines"];
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], json({{"level", "info"}, {"text", "first"}}));
  EXPECT_EQ(lines[1], json({{"level", "error"}, {"text", "second"}}));
  // Taking the lines removes them, so an immediate second request gets an empty list.
  EXPECT_TRUE(Ask(R"({"cmd":"log"})")["lines"].empty());
}

}  // namespace
}  // namespace app
