/*
 * Drives the running game through JSON requests. Handle parses a line, looks up its "cmd" in the
 * table the constructor fills and calls that handler, which either fills the answer or returns a
 * message that becomes the error reply. The requests that run frames (step, load and drag) go
 * through StepFrames, so a replaced frame runner and a request to quit govern them alike. The
 * others run no frame: what they put into the input, the widgets or the settings is there for the
 * next frames, so a test usually follows them with a step.
 */
#include "app/automation/automation_driver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/replay/replay_limits.h"
#include "assets/scene_state.h"
#include "platform/ads/local_ad_network.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/key.h"
#include "platform/render/camera.h"
#include "platform/system/recording_url_opener.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/virtual_joystick.h"
#include "services/settings_catalogue.h"

namespace app {
namespace {

using Json = nlohmann::json;

Json Color(glm::vec4 c) {
  return Json::array({c.x, c.y, c.z, c.w});
}

// Reads an optional field of the given kind; an error message when it is present with another type.
std::string ReadString(const Json& request, const char* field, std::string& out, bool required = true) {
  // The readers write to out only on success, so a caller can put the default there first: Tap
  // starts with "tap", Step with one frame. A field that holds null counts as present and fails
  // the type check.
  const auto it = request.find(field);
  if (it == request.end()) return required ? std::string("missing \"") + field + "\"" : std::string();
  if (!it->is_string()) return std::string("\"") + field + "\" must be a string";
  out = it->get<std::string>();
  return {};
}

std::string ReadInteger(const Json& request, const char* field, int64_t& out, bool required = true) {
  const auto it = request.find(field);
  if (it == request.end()) return required ? std::string("missing \"") + field + "\"" : std::string();
  // The test is on how the number was written: 10 passes, while 10.0 is parsed as a float and
  // refused although its value is whole.
  if (!it->is_number_integer()) return std::string("\"") + field + "\" must be an integer";
  out = it->get<int64_t>();
  return {};
}

// An absent flag leaves `out` as it was.
std::string ReadBoolean(const Json& request, const char* field, bool& out) {
  const auto it = request.find(field);
  if (it == request.end()) return {};
  if (!it->is_boolean()) return std::string("\"") + field + "\" must be true or false";
  out = it->get<bool>();
  return {};
}

// The full-screen advert showing, else the banner, else nothing.
const char* ShowingName(const engine::AdNetwork& ads) {
  if (const auto format = ads.showing())
    return *format == engine::AdFormat::Rewarded ? "rewarded" : "interstitial";
  return ads.bannerShown() ? "banner" : "none";
}

}  // namespace

AutomationDriver::AutomationDriver(engine::Runtime& runtime, float frameTime)
    : runtime_(runtime), frameTime_(frameTime) {
  // Wraps a member function as a Handler. The wrapper captures this, so the driver must stay where
  // it was constructed for as long as the table is used.
  auto bind = [this](auto method) {
    return [this, method](const Json& request, Json& answer) { return (this->*method)(request, answer); };
  };
  Register("step", bind(&AutomationDriver::Step));
  Register("scene", bind(&AutomationDriver::SceneName));
  Register("load", bind(&AutomationDriver::Load));
  Register("find", bind(&AutomationDriver::Find));
  Register("settings.get", bind(&AutomationDriver::SettingsGet));
  Register("settings.set", bind(&AutomationDriver::SettingsSet));
  Register("tap", bind(&AutomationDriver::Tap));
  Register("key", bind(&AutomationDriver::Key));
  Register("joystick", bind(&AutomationDriver::Joystick));
  Register("slider", bind(&AutomationDriver::SliderValue));
  Register("drag", bind(&AutomationDriver::Drag));
  Register("state", bind(&AutomationDriver::State));
  Register("log", bind(&AutomationDriver::LogLines));
  Register("sounds", bind(&AutomationDriver::Sounds));
  Register("urls", bind(&AutomationDriver::Urls));
  Register("ads", bind(&AutomationDriver::Ads));
  Register("activate", bind(&AutomationDriver::Activate));
  Register("seed", bind(&AutomationDriver::Seed));
  Register("quit", bind(&AutomationDriver::Quit));
}

// A second handler under the same name replaces the first.
void AutomationDriver::Register(std::string name, Handler handler) {
  handlers_[std::move(name)] = std::move(handler);
}

// The checks go from the outside in: length, syntax, object, "cmd", known command. Failures share
// one reply shape, "ok" false with an "error" text, and whatever a handler had already put into
// the answer is dropped.
std::string AutomationDriver::Handle(std::string_view line) {
  Json answer = Json::object();
  auto fail = [&](std::string message) { return Json{{"ok", false}, {"error", std::move(message)}}.dump(); };
  // A replay could not hold a longer one, so the game does not take it either.
  if (line.size() > replay_limits::kMaxRequestBytes)
    return fail("a request is at most " + std::to_string(replay_limits::kMaxRequestBytes) + " bytes long");
  // The last argument turns exceptions off: malformed text gives a discarded value, which the next
  // line tests.
  const Json request = Json::parse(line, nullptr, false);
  if (request.is_discarded()) return fail("malformed JSON");
  if (!request.is_object()) return fail("a request must be a JSON object");
  const auto cmd = request.find("cmd");
  if (cmd == request.end() || !cmd->is_string()) return fail("a request needs \"cmd\" as a string");
  const auto handler = handlers_.find(cmd->get<std::string>());
  if (handler == handlers_.end()) return fail("unknown command \"" + cmd->get<std::string>() + "\"");
  if (std::string error = handler->second(request, answer); !error.empty()) return fail(std::move(error));
  // The handler's keys are laid over "ok", so a handler that wrote an "ok" of its own would
  // replace this one. Treat that key as reserved.
  Json reply = {{"ok", true}};
  reply.update(answer);
  // Text from the game, such as a log line, may hold bytes that are not UTF-8. The default dump
  // throws on them; replace writes U+FFFD in their place. The indent of -1 keeps the reply on a
  // single line, as the protocol needs.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Looks for a request to quit before each frame, so a quit raised in the third of 100 frames ends
// the loop after that third one. Once quitting, it runs no frames at all.
void AutomationDriver::StepFrames(int64_t frames) {
  for (int64_t i = 0; i < frames && !quitRequested(); ++i)
    runFrame_ ? runFrame_() : runtime_.Frame(frameTime_);
}

// Path wins when both fields are given, and a path that finds nothing is an error, without falling
// back to the name. An empty string counts as absent. On success the object is not null, which the
// callers rely on.
std::string AutomationDriver::Resolve(const Json& request, engine::GameObject*& object) const {
  std::string path, name;
  if (std::string error = ReadString(request, "path", path, false); !error.empty()) return error;
  if (std::string error = ReadString(request, "name", name, false); !error.empty()) return error;
  if (!path.empty()) {
    object = runtime_.scene().FindPath(path);
    return object ? std::string() : "no object at path \"" + path + "\"";
  }
  if (!name.empty()) {
    object = runtime_.scene().FindAny(name);
    return object ? std::string() : "no object named \"" + name + "\"";
  }
  return "the request names no object: give \"path\" or \"name\"";
}

// Zero frames is allowed and just reads the clock. The answer gives the frame count and time as
// they stand afterwards, so a caller can notice that a quit cut the run short.
std::string AutomationDriver::Step(const Json& request, Json& answer) {
  int64_t frames = 1;
  if (std::string error = ReadInteger(request, "frames", frames, false); !error.empty()) return error;
  if (frames < 0 || frames > 10'000'000) return "\"frames\" must be between 0 and 10000000";
  StepFrames(frames);
  answer["frame"] = engine::Time::frameCount();
  answer["time"] = engine::Time::time();
  return {};
}

std::string AutomationDriver::SceneName(const Json&, Json& answer) {
  answer["name"] = runtime_.scene().activeSceneName();
  return {};
}

std::string AutomationDriver::Load(const Json& request, Json& answer) {
  std::string name;
  if (std::string error = ReadString(request, "scene", name); !error.empty()) return error;
  if (!runtime_.scene().HasScene(name)) return "no scene named \"" + name + "\"";
  runtime_.scene().RequestLoad(name);
  // The load is only requested above; one frame is run so that the name answered below is read
  // after the game had a chance to act on it.
  StepFrames(1);
  answer["name"] = runtime_.scene().activeSceneName();
  return {};
}

// A tag takes precedence over path and name, which are not even read when a tag is given. The
// answer then grows by what the object carries: fields for a label, image, slider or control
// appear only where it has one.
std::string AutomationDriver::Find(const Json& request, Json& answer) {
  engine::GameObject* object = nullptr;
  std::string tag;
  if (std::string error = ReadString(request, "tag", tag, false); !error.empty()) return error;
  if (!tag.empty()) {
    object = runtime_.scene().FindWithTag(tag);
    if (!object) return "no active object tagged \"" + tag + "\"";
  } else if (std::string error = Resolve(request, object); !error.empty()) {
    return error;
  }
  answer["found"] = true;
  answer["path"] = object->Path();
  answer["active"] = object->activeSelf();
  answer["activeInHierarchy"] = object->activeInHierarchy();
  answer["position"] = game::VectorJson(object->transform().position());
  answer["localPosition"] = game::VectorJson(object->transform().localPosition());
  if (const auto* label = object->GetComponent<engine::Label>()) {
    answer["text"] = label->text();
    answer["color"] = Color(label->color);
  }
  if (const auto* image = object->GetComponent<engine::Image>()) {
    answer["sprite"] = image->sprite;
    // An object with both a label and an image answers the label's colour; the image's is used
    // when there is no label.
    if (!answer.contains("color")) answer["color"] = Color(image->color);
  }
  if (const auto* slider = object->GetComponent<engine::Slider>()) answer["value"] = slider->value();
  if (const auto* control = object->GetComponent<engine::Control>())
    answer["interactable"] = control->interactable();
  // The centre is given in page coordinates, so it is left out when no page mapping is set or the
  // object has no centre on a canvas.
  if (const auto center = engine::UiSystem::CenterOf(*object); center && toPage_) {
    const glm::vec2 onPage = toPage_(*center);
    answer["screen"] = {{"x", onPage.x}, {"y", onPage.y}};
  }
  return {};
}

// A tap is a press and a release at the widget's centre with no frame between them. "down" and
// "up" split it over two requests, so that frames can be stepped while the widget is held.
std::string AutomationDriver::Tap(const Json& request, Json& answer) {
  engine::GameObject* object = nullptr;
  if (std::string error = Resolve(request, object); !error.empty()) return error;
  std::string phase = "tap";
  if (std::string error = ReadString(request, "phase", phase, false); !error.empty()) return error;
  if (phase != "tap" && phase != "down" && phase != "up") return "\"phase\" must be \"down\" or \"up\"";
  if (!object->activeInHierarchy()) return "\"" + object->Path() + "\" is not active";
  const auto center = engine::UiSystem::CenterOf(*object);
  if (!center) return "\"" + object->Path() + "\" is not on a canvas";
  engine::UiSystem& ui = runtime_.ui();
  if (phase != "up") {
    // Looked at before the pointer goes down: a press that lands on whatever covers the widget would
    // already move a slider or arm a button there, and a refused request must change nothing.
    const engine::Widget* top = ui.HitTest(*center);
    // The topmost widget must sit on the named object itself. A widget on a child object counts as
    // covering it too.
    if (top && &top->gameObject() != object)
      return "\"" + object->Path() + "\" cannot be pressed: covered by \"" + top->gameObject().Path() + "\"";
    if (!top || !ui.PointerDown(kDriverPointer, *center))
      return "\"" + object->Path() + "\" cannot be pressed";
  }
  // A release skips the hit test, so a held press can be let go even if something has covered the
  // widget since. It uses the same pointer id as the press, which is what pairs the two.
  if (phase != "down") ui.PointerUp(kDriverPointer, *center);
  answer["path"] = object->Path();
  return {};
}

std::string AutomationDriver::Key(const Json& request, Json&) {
  std::string name;
  if (std::string error = ReadString(request, "key", name); !error.empty()) return error;
  const auto key = engine::KeyFromName(name);
  if (!key) return "unknown key \"" + name + "\"";
  const auto down = request.find("down");
  if (down != request.end() && !down->is_boolean()) return "\"down\" must be true or false";
  // Without "down" the key is pressed. Letting it go takes a second request with "down" false, so
  // a test can step frames in between.
  runtime_.input().SetKey(*key, down == request.end() || down->get<bool>());
  return {};
}

// With a path or name the object must carry a joystick; otherwise the request falls to one found
// in the scene.
std::string AutomationDriver::Joystick(const Json& request, Json& answer) {
  const auto x = request.find("x"), y = request.find("y");
  if (x == request.end() || y == request.end() || !x->is_number() || !y->is_number())
    return "\"x\" and \"y\" must be numbers";
  engine::VirtualJoystick* joystick = nullptr;
  if (request.contains("path") || request.contains("name")) {
    engine::GameObject* object = nullptr;
    if (std::string error = Resolve(request, object); !error.empty()) return error;
    joystick = object->GetComponent<engine::VirtualJoystick>();
    if (!joystick) return "\"" + object->Path() + "\" has no joystick";
  } else {
    // Takes the first joystick that is active and enabled, in the order of the scene's component
    // list. Where several are active, name the one that is meant.
    for (engine::Component* component : runtime_.scene().components())
      if (auto* found = dynamic_cast<engine::VirtualJoystick*>(component);
          found && found->isActiveAndEnabled()) {
        joystick = found;
        break;
      }
    if (!joystick) return "no active joystick in the scene";
  }
  joystick->SetDirection({x->get<float>(), y->get<float>()});
  // Read back from the joystick instead of echoing the request, so the caller sees the direction
  // it really holds.
  answer["direction"] = Json::array({joystick->direction().x, joystick->direction().y});
  return {};
}

std::string AutomationDriver::SliderValue(const Json& request, Json& answer) {
  engine::GameObject* object = nullptr;
  if (std::string error = Resolve(request, object); !error.empty()) return error;
  const auto value = request.find("value");
  if (value == request.end() || !value->is_number()) return "\"value\" must be a number";
  auto* slider = object->GetComponent<engine::Slider>();
  if (!slider) return "\"" + object->Path() + "\" has no slider";
  // The slider itself decides whether it can be dragged; a refusal becomes an error. The value
  // answered below is what the slider holds afterwards.
  if (!slider->SetValueAsDrag(value->get<float>())) return "\"" + object->Path() + "\" cannot be dragged now";
  answer["value"] = slider->value();
  return {};
}

// Unlike Tap, this feeds the game's input instead of the UI and runs frames itself: one for the
// press, one for each move and one for the release, so the default of 10 moves takes 12 frames.
// All the checks come before the press, so a refused drag leaves no finger down.
std::string AutomationDriver::Drag(const Json& request, Json& answer) {
  engine::GameObject* object = nullptr;
  if (std::string error = Resolve(request, object); !error.empty()) return error;
  const auto dx = request.find("dx");
  if (dx == request.end() || !dx->is_number()) return "\"dx\" must be a number of screen pixels";
  int64_t frames = 10;
  if (std::string error = ReadInteger(request, "frames", frames, false); !error.empty()) return error;
  if (frames < 1 || frames > 100000) return "\"frames\" must be between 1 and 100000";
  const engine::Camera* camera = engine::Camera::Current();
  if (!camera) return "no camera is looking at the scene";
  const glm::vec2 screen = runtime_.ui().screenSize();
  const glm::vec3 seen = camera->WorldToScreenPoint(object->transform().position(), screen);
  // A point behind the camera has no usable place on the screen to press.
  if (seen.z <= 0) return "\"" + object->Path() + "\" is behind the camera";

  // A finger pressing on the object, sliding sideways a little every frame, then lifting.
  engine::Input& input = runtime_.input();
  const glm::vec2 start(seen.x, seen.y);
  const double distance = dx->get<double>();
  // Every position the finger passes must fit in a replay.
  const double reach = std::max({std::fabs(static_cast<double>(seen.x)), std::fabs(seen.x + distance),
                                 std::fabs(static_cast<double>(seen.y))});
  if (!std::isfinite(distance) || reach > replay_limits::kMaxPointerCoordinate)
    return "\"dx\" takes the finger too far off the screen";
  // The press gets a frame of its own, so the game sees the finger down at the start before it
  // moves.
  input.PointerDown(engine::Input::kMouse, start);
  StepFrames(1);
  for (int64_t i = 1; i <= frames; ++i) {
    // Each position is worked out from the start, not from the last one, so rounding errors do not
    // pile up. With dx 200 over 10 frames, the third move stands 60 pixels along.
    input.PointerMove(engine::Input::kMouse,
                      start + glm::vec2(static_cast<float>(distance * static_cast<double>(i) / frames), 0));
    StepFrames(1);
  }
  // Lifts where the last move ended, then runs one more frame so the game sees the release before
  // the answer goes out.
  input.PointerUp(engine::Input::kMouse, start + glm::vec2(static_cast<float>(distance), 0));
  StepFrames(1);
  answer["frame"] = engine::Time::frameCount();
  return {};
}

std::string AutomationDriver::State(const Json&, Json& answer) {
  answer.update(game::DescribeSceneState());
  // Runs after the scene's own state is in the answer, so an addition can add keys but would also
  // overwrite one of the same name.
  if (addState_) addState_(answer);
  return {};
}

// Boils the recorded events down to a list of cues in order: a one-shot gives its clip, and a stop
// gives "stop" only on the shared cue source. Stops on other sources and other kinds of event are
// left out, so a one-shot of "a", a stop elsewhere and a stop on the shared source give "a",
// "stop".
std::string AutomationDriver::Sounds(const Json&, Json& answer) {
  auto* recorder = dynamic_cast<engine::RecordingAudioBackend*>(&runtime_.audio().backend());
  if (!recorder) return "sounds are recorded only headless";
  const uint64_t shared = game::SharedCueSourceId();
  Json cues = Json::array();
  for (const auto& event : recorder->TakeEvents()) {
    if (event.kind == engine::RecordingAudioBackend::Event::Kind::OneShot)
      cues.push_back(event.clip);
    else if (event.kind == engine::RecordingAudioBackend::Event::Kind::Stop && event.source == shared)
      cues.push_back("stop");
  }
  answer["cues"] = std::move(cues);
  return {};
}

std::string AutomationDriver::SettingsGet(const Json& request, Json& answer) {
  std::string key;
  if (std::string error = ReadString(request, "key", key); !error.empty()) return error;
  const auto value = runtime_.settings().Find(key);
  // A key that is not stored is no error: the answer is "exists" false with no value. Otherwise
  // the value comes under "int" or "float", by the type it is stored with, the same names
  // settings.set takes.
  answer["exists"] = value.has_value();
  if (!value) return {};
  if (value->type == engine::SettingType::Int)
    answer["int"] = value->AsInt();
  else
    answer["float"] = value->AsFloat();
  return {};
}

std::string AutomationDriver::SettingsSet(const Json& request, Json&) {
  std::string key;
  if (std::string error = ReadString(request, "key", key); !error.empty()) return error;
  if (key.empty()) return "\"key\" must not be empty";
  if (!engine::SettingsStore::TakesKey(key))
    return "\"key\" is at most " + std::to_string(engine::SettingsStore::kMaxKeyBytes) + " bytes long";
  const auto intValue = request.find("int");
  const auto floatValue = request.find("float");
  // True when both are absent or both are present, so what passes has exactly one of them.
  if ((intValue == request.end()) == (floatValue == request.end()))
    return "give exactly one of \"int\" or \"float\"";
  const engine::SettingType given =
      intValue != request.end() ? engine::SettingType::Int : engine::SettingType::Float;
  // A key in the catalogue must be given its own type. A key the catalogue does not know may take
  // either.
  if (const auto held = game::CatalogueType(key); held && *held != given)
    return "\"" + key + "\" holds " + (*held == engine::SettingType::Int ? "an int" : "a float");
  if (intValue != request.end()) {
    if (!intValue->is_number_integer()) return "\"int\" must be an integer";
    const int64_t v = intValue->get<int64_t>();
    // Checked while still 64 bits wide, because the cast below would change a larger value:
    // 3000000000 is refused here.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
      return "\"int\" must fit in 32 bits";
    runtime_.settings().SetInt(key, static_cast<int>(v));
    return {};
  }
  if (!floatValue->is_number()) return "\"float\" must be a number";
  const double v = floatValue->get<double>();
  // Also checked before narrowing: 1e39 is a fine double but beyond the largest float, about
  // 3.4e38. Whole numbers such as 1 are accepted for "float" as well.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
    return "\"float\" must be a finite number within the range of a 32-bit float";
  runtime_.settings().SetFloat(key, static_cast<float>(v));
  return {};
}

std::string AutomationDriver::LogLines(const Json&, Json& answer) {
  Json lines = Json::array();
  // Levels other than Error are answered as "info".
  for (const engine::LogLine& line : engine::Log::TakeCaptured())
    lines.push_back(
        {{"level", line.level == engine::LogLevel::Error ? "error" : "info"}, {"text", line.text}});
  answer["lines"] = std::move(lines);
  return {};
}

std::string AutomationDriver::Urls(const Json&, Json& answer) {
  // The cast succeeds only with the recording opener; with another one the request is refused
  // instead of answering an empty list, which would look as if no link had been opened.
  auto* recorder = dynamic_cast<engine::RecordingUrlOpener*>(&runtime_.application().urlOpener());
  if (!recorder) return "opened links are recorded only headless";
  answer["urls"] = recorder->TakeUrls();
  return {};
}

// With none of its fields this only reports, whatever the ad network is. Steering needs the local
// network. The answer is built last, so it shows the state after any change.
std::string AutomationDriver::Ads(const Json& request, Json& answer) {
  std::string fill;
  bool finish = false, close = false;
  if (std::string error = ReadString(request, "fill", fill, false); !error.empty()) return error;
  if (std::string error = ReadBoolean(request, "finish", finish); !error.empty()) return error;
  if (std::string error = ReadBoolean(request, "close", close); !error.empty()) return error;
  engine::AdNetwork& ads = runtime_.ads();
  // Presence is kept apart from the text, so an unknown mode is an error only when "fill" was
  // really given. "finish" and "close" count only when true; false is the same as leaving them
  // out.
  const bool fills = request.contains("fill");
  if (fills || finish || close) {
    auto* local = dynamic_cast<engine::LocalAdNetwork*>(&ads);
    if (!local) return "only the local ad network can be steered";
    const auto mode = engine::LocalAdNetwork::ParseMode(fill);
    if (fills && !mode) return "\"fill\" must be \"fill\", \"none\", \"fail-load\" or \"fail-open\"";
    if (finish && close) return "give \"finish\" or \"close\", not both";
    if ((finish || close) && !ads.showing()) return "no full-screen advert is showing";
    // The changes start here, after all the checks, so a request with one bad part is refused
    // whole. A new mode is set before the advert is finished or closed.
    if (mode) local->SetMode(*mode);
    if (finish) local->Finish();
    if (close) local->Close();
  }
  answer["showing"] = ShowingName(ads);
  answer["banner"] = ads.bannerShown();
  answer["shown"] = {{"interstitial", ads.shownCount(engine::AdFormat::Interstitial)},
                     {"rewarded", ads.shownCount(engine::AdFormat::Rewarded)}};
  return {};
}

std::string AutomationDriver::Activate(const Json& request, Json& answer) {
  engine::GameObject* object = nullptr;
  if (std::string error = Resolve(request, object); !error.empty()) return error;
  const auto active = request.find("active");
  if (active == request.end() || !active->is_boolean()) return "\"active\" must be true or false";
  object->SetActive(active->get<bool>());
  answer["path"] = object->Path();
  // Read after the change, and answered because an object's own switch and its state in the
  // hierarchy are separate things, as in find.
  answer["activeInHierarchy"] = object->activeInHierarchy();
  return {};
}

std::string AutomationDriver::Seed(const Json& request, Json&) {
  int64_t seed = 0;
  if (std::string error = ReadInteger(request, "value", seed); !error.empty()) return error;
  // A negative seed wraps round to an unsigned one, so -1 becomes 18446744073709551615. The same
  // value gives the same seed each time.
  engine::Random::Seed(static_cast<uint64_t>(seed));
  return {};
}

std::string AutomationDriver::Quit(const Json&, Json&) {
  // Only raises the flag, so this request still gets its reply. Later requests are answered too,
  // but StepFrames runs no more frames; ending the program is up to whoever asks quitRequested.
  quitRequested_ = true;
  return {};
}

}  // namespace app
