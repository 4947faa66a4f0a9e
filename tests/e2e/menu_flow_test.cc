// A player's whole way through the menu, driven through the real program's automation driver: every
// screen and overlay opened and closed, each mode started, and each run left through its pause
// overlay's way home, which comes back to the garage; then the quit dialog ends the program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/automation_session.h"
#include "platform/settings/settings_store.h"

namespace {

using nlohmann::json;

// Requests with what their answers must show, checked in order once the program has ended.
class Script {
 public:
  using Check = std::function<void(const json&)>;
  // Only queues the request; nothing runs until the whole script is handed to the program. Without
  // a check the answer is still counted but its content is not looked at.
  Script& Do(json request, Check check = {}) {
    steps_.push_back({std::move(request), std::move(check)});
    return *this;
  }
  // A tap must be answered with ok, so a wrong path fails at this step and not at some later
  // screen.
  Script& Tap(const std::string& path) { return Do({{"cmd", "tap"}, {"path", path}}, Ok()); }
  // Past a button's 0.2 s wait.
  Script& Wait() { return Do({{"cmd", "step"}, {"frames", 13}}); }
  // The overlays are compared as a whole list, order included; leaving them out asserts that none
  // is open.
  Script& Screen(const std::string& screen, std::vector<std::string> overlays = {}) {
    // Captured by value, because the check runs long after this call has returned and its
    // arguments are gone.
    return Do({{"cmd", "state"}}, [screen, overlays](const json& answer) {
      EXPECT_EQ(answer["scene"], "MainMenu");
      EXPECT_EQ(answer["menu"]["screen"], screen);
      EXPECT_EQ(answer["menu"]["overlays"], json(overlays));
    });
  }
  // Expects a run of the given mode to be under way: 1 for one-way, 2 for two-way, 0 for career.
  // It flies for 60 frames, pauses with escape and goes home, so the step after it finds the menu
  // again.
  Script& Race(int mod) {
    Do({{"cmd", "scene"}}, [](const json& answer) { EXPECT_EQ(answer["name"], "Game"); });
    Do({{"cmd", "settings.get"}, {"key", "mod"}},
       [mod](const json& answer) { EXPECT_EQ(answer["int"], mod); });
    Do({{"cmd", "step"}, {"frames", 60}});
    // A frame is stepped between press and release, so the key is down while the game runs a
    // frame. Sent back to back, both would fall between two frames.
    Do({{"cmd", "key"}, {"key", "escape"}, {"down", true}});
    Do({{"cmd", "step"}, {"frames", 1}});
    Do({{"cmd", "key"}, {"key", "escape"}, {"down", false}});
    Tap("pauseMenu/Home");
    // The tap only asks for the way home; these frames let the menu come up before the caller
    // looks at its state.
    return Do({{"cmd", "step"}, {"frames", 2}});
  }
  // The same key as in Race, but pressed in the menu, where it brings up the quit dialog.
  Script& BackKey() {
    Do({{"cmd", "key"}, {"key", "escape"}, {"down", true}});
    Do({{"cmd", "step"}, {"frames", 2}});
    Do({{"cmd", "key"}, {"key", "escape"}, {"down", false}});
    return Do({{"cmd", "step"}, {"frames", 1}});
  }

  // In the order of the steps, which is what lets CheckAnswers pair them by index. All requests
  // are fixed before the program starts, so no step can depend on an earlier answer.
  std::vector<json> Requests() const {
    std::vector<json> requests;
    for (const auto& step : steps_) requests.push_back(step.request);
    return requests;
  }
  void CheckAnswers(const std::vector<json>& answers) const {
    // A program that stopped early gives fewer answers; leaving here keeps the loop from reading
    // past them and from pairing answers with the wrong steps.
    ASSERT_EQ(answers.size(), steps_.size());
    for (size_t i = 0; i < steps_.size(); ++i) {
      SCOPED_TRACE(steps_[i].request.dump());
      // Calling an empty std::function throws, so steps without a check are passed over.
      if (steps_[i].check) steps_[i].check(answers[i]);
    }
  }

 private:
  static Check Ok() {
    return [](const json& answer) { EXPECT_EQ(answer["ok"], true) << answer.dump(); };
  }
  struct Step {
    json request;
    Check check;
  };
  // Only ever appended to, so the index of a step is also the index of its answer.
  std::vector<Step> steps_;
};

TEST(MenuFlowTest, APlayerGoesThroughEveryScreenStartsEachModeAndQuits) {
  Script script;
  script.Do({{"cmd", "step"}, {"frames", 1}})
      .Do({{"cmd", "state"}},
          [](const json& answer) {
            EXPECT_EQ(answer["menu"]["screen"], "anaEkran");
            EXPECT_EQ(answer["menu"]["isOyundan"], false);
            EXPECT_EQ(answer["menu"]["isEkstraOpen"], false);
            EXPECT_TRUE(answer["menu"]["turntable"].contains("angularSpeed"));
            // ASSERT leaves only this lambda, which is enough to keep the next line from indexing
            // a key that is not there; on a const json that is undefined.
            ASSERT_TRUE(answer["menu"].contains("road"));
            EXPECT_LE(answer["menu"]["road"]["firstTileZ"].get<float>(), 0);
          })
      .Tap("MenuCanvas/anaEkran/EkstraBtn")
      .Do({{"cmd", "step"}, {"frames", 1}})
      .Do({{"cmd", "state"}}, [](const json& answer) { EXPECT_EQ(answer["menu"]["isEkstraOpen"], true); })
      .Tap("MenuCanvas/anaEkran/ekstraBtn/Buttons/Settings")
      .Wait()
      .Screen("anaEkran", {"settingsEkran"})
      .Tap("MenuCanvas/settingsEkran/Panel/CloseSettings")
      .Tap("MenuCanvas/anaEkran/ekstraBtn/Buttons/OtherGames")
      .Wait()
      .Screen("anaEkran", {"otherGamesScreen"})
      .Tap("MenuCanvas/otherGamesScreen/Panel/Game1")
      .Wait()
      .Do({{"cmd", "urls"}},
          [](const json& answer) {
            // Exactly one address after one tap; the count is asserted first because the next line
            // reads element 0.
            ASSERT_EQ(answer["urls"].size(), 1u);
            EXPECT_THAT(answer["urls"][0].get<std::string>(),
                        ::testing::EndsWith("?id=com.marnoks.Pebblewick"));
          })
      .Tap("MenuCanvas/otherGamesScreen/Panel/CloseOtherGames")
      .BackKey()
      .Screen("anaEkran", {"exitEkran"})
      .Tap("MenuCanvas/exitEkran/Panel/NoQuit")
      .Screen("anaEkran")
      .Tap("MenuCanvas/anaEkran/Play1")
      .Wait()
      .Screen("arabaEkran")
      .Tap("MenuCanvas/arabaEkran/Back2")
      .Wait()
      .Screen("anaEkran")
      .Tap("MenuCanvas/anaEkran/Play1")
      .Wait()
      .Tap("MenuCanvas/arabaEkran/Play2Btn")
      .Wait()
      .Screen("modEkran")
      .Tap("MenuCanvas/modEkran/Career/CareerBtn")
      .Wait()
      .Do({{"cmd", "state"}},
          [](const json& answer) {
            EXPECT_EQ(answer["menu"]["overlays"], json({"gorevCanvas"}));
            EXPECT_EQ(answer["mission"]["distanceG"], 2400);
            EXPECT_EQ(answer["mission"]["timeG"], 76);
            EXPECT_EQ(answer["mission"]["starG"], 2);
          })
      .Tap("MenuCanvas/modEkran/gorevCanvas/Panel/CloseBtn")
      .Wait()
      .Screen("modEkran")
      .Tap("MenuCanvas/modEkran/Endless/OneWayBtn")
      .Wait()
      .Race(1)
      .Do({{"cmd", "state"}},
          [](const json& answer) {
            // Home leads to the garage and not to the main screen, and isOyundan, false at launch,
            // is now true.
            EXPECT_EQ(answer["menu"]["screen"], "arabaEkran");
            EXPECT_EQ(answer["menu"]["isOyundan"], true);
          })
      .Tap("MenuCanvas/arabaEkran/Play2Btn")
      .Wait()
      .Tap("MenuCanvas/modEkran/Endless/TwoWayBtn")
      .Wait()
      .Race(2)
      .Tap("MenuCanvas/arabaEkran/Play2Btn")
      .Wait()
      .Tap("MenuCanvas/modEkran/Career/CareerBtn")
      .Wait()
      .Tap("MenuCanvas/modEkran/gorevCanvas/Panel/GoBtn")
      .Wait()
      .Race(0)
      .Screen("arabaEkran")
      .BackKey()
      .Tap("MenuCanvas/exitEkran/Panel/YesQuit");
  // The session name also decides the folder: menu-flow is opened again below as
  // jetlane-menu-flow.
  const auto run = testing_support::RunAutomation("menu-flow", script.Requests(), {"--seed", "5"});
  EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  script.CheckAnswers(run.answers);

  // The quit dialog's yes ended the program with its progress on disk.
  const auto saved =
      engine::SettingsStore::OpenDirectory(std::filesystem::path(::testing::TempDir()) / "jetlane-menu-flow");
  // The fallback of -1 matches none of the expected values, so a key that was never saved fails.
  // Three runs were started in this script.
  EXPECT_EQ(saved->GetInt("rate", -1), 3);
  // The modes were started in the order 1, 2, 0, so the career run's value is the one that stays.
  EXPECT_EQ(saved->GetInt("mod", -1), 0);
  EXPECT_FLOAT_EQ(saved->GetFloat("volume", -1), 1);
}

// The back key asks whether to quit over any overlay, the rate prompt's own canvas included: the
// dialog comes up on top, where a finger can answer it, and the prompt is still there after a no.
TEST(MenuFlowTest, TheQuitDialogComesUpOverTheRatePrompt) {
  Script script;
  // With 4 saved beforehand, the tap on the one-way button brings up the prompt while the mode
  // screen stays, and no run has to be played first.
  script.Do({{"cmd", "settings.set"}, {"key", "rate"}, {"int", 4}})
      .Tap("MenuCanvas/anaEkran/Play1")
      .Wait()
      .Tap("MenuCanvas/arabaEkran/Play2Btn")
      .Wait()
      .Tap("MenuCanvas/modEkran/Endless/OneWayBtn")
      .Wait()
      .Screen("modEkran", {"RateUs"})
      .BackKey()
      .Screen("modEkran", {"exitEkran", "RateUs"})
      .Tap("MenuCanvas/exitEkran/Panel/NoQuit")
      .Screen("modEkran", {"RateUs"})
      .Tap("RateUs/Panel/NotNow");
  const auto run = testing_support::RunAutomation("quit-over-rate", script.Requests(), {"--seed", "5"});
  EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
  // The last tap, on NotNow, is checked for ok as well, which shows that the prompt can still be
  // answered after the dialog was dismissed.
  script.CheckAnswers(run.answers);
}

}  // namespace
