// The automation driver: one JSON request per line in, one JSON answer per line out, so black-box
// tests can find objects, press buttons and keys, step frames and read state of the real game.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/runtime/runtime.h"

namespace app {

class AutomationDriver {
 public:
  AutomationDriver(engine::Runtime& runtime, float frameTime);

  // Answers one request line; never throws, whatever the line holds.
  std::string Handle(std::string_view line);
  // What running one frame means; by default one frame of the runtime at the driver's frame time.
  // A recorder wraps it; a replay, which runs its frames itself, makes it nothing.
  void SetFrameRunner(std::function<void()> runFrame) { runFrame_ = std::move(runFrame); }
  // Where the game is shown inside a page: maps a point in the game's pixels to the page's, so `find`
  // also answers a widget's centre there (`screen`) for a test to touch it with real events.
  void SetPageMapping(std::function<glm::vec2(glm::vec2)> toPage) { toPage_ = std::move(toPage); }
  // What the face adds to `state` beside the scene's own (the ghost beside the player's run).
  void SetStateAddition(std::function<void(nlohmann::json& state)> add) { addState_ = std::move(add); }
  // Asked by a request, or by the game itself (the quit dialog).
  bool quitRequested() const { return quitRequested_ || runtime_.application().quitRequested(); }

 private:
  using Json = nlohmann::json;
  // A handler fills the answer, or returns an error message.
  using Handler = std::function<std::string(const Json& request, Json& answer)>;

  void Register(std::string name, Handler handler);
  void StepFrames(int64_t frames);

  // The object a request names by "path" or "name"; an error message when it names none.
  std::string Resolve(const Json& request, engine::GameObject*& object) const;

  std::string Step(const Json& request, Json& answer);
  std::string SceneName(const Json& request, Json& answer);
  std::string Load(const Json& request, Json& answer);
  std::string Find(const Json& request, Json& answer);
  std::string SettingsGet(const Json& request, Json& answer);
  std::string SettingsSet(const Json& request, Json& answer);
  std::string Tap(const Json& request, Json& answer);
  std::string Key(const Json& request, Json& answer);
  std::string Joystick(const Json& request, Json& answer);
  std::string SliderValue(const Json& request, Json& answer);
  std::string Drag(const Json& request, Json& answer);
  std::string State(const Json& request, Json& answer);
  std::string LogLines(const Json& request, Json& answer);
  std::string Sounds(const Json& request, Json& answer);
  std::string Urls(const Json& request, Json& answer);
  std::string Ads(const Json& request, Json& answer);
  std::string Activate(const Json& request, Json& answer);
  std::string Seed(const Json& request, Json& answer);
  std::string Quit(const Json& request, Json& answer);

  engine::Runtime& runtime_;
  float frameTime_;
  std::map<std::string, Handler, std::less<>> handlers_;
  bool quitRequested_ = false;
  std::function<void()> runFrame_;
  std::function<glm::vec2(glm::vec2)> toPage_;
  std::function<void(nlohmann::json& state)> addState_;
  // Presses the driver makes, kept apart from fingers and the mouse.
  static constexpr int64_t kDriverPointer = -1000;
};

}  // namespace app
