#include "platform/runtime/runtime.h"

#include "platform/ads/local_ad_network.h"
#include "platform/core/time.h"

namespace engine {

Runtime::Runtime(RuntimeDevices devices)
    : context_(Context::TakeLooseOrMake()),
      hold_(*context_),
      settings_(std::move(devices.settings)),
      audio_(std::move(devices.audio)),
      application_(std::move(devices.urls)),
      ads_(devices.ads ? std::move(devices.ads) : std::make_unique<LocalAdNetwork>()) {
  // The devices were made before the runtime, in whichever context was current then.
  settings_->ServeIn(*context_);
  ads_->ServeIn(*context_);
  audio_.ServeIn(*context_);
  application_.ServeIn(*context_);
  language_.ServeIn(*context_);
  input_.ServeIn(*context_);
  ui_.ServeIn(*context_);
  physics_.ServeIn(*context_);
  scene_.ServeIn(*context_);
  scene_.SetPhysics(&physics_);
  scene_.AddDestroyListener([this](const GameObject& object) { pointerDrag_.Forget(object); });
  scene_.AddEndOfFrameHook([this](bool sceneLoaded) {
    // A scene change is a natural moment to make coalesced player settings durable.
    if (sceneLoaded)
      settings_->Flush();
    else
      settings_->CommitFrame(Time::realtimeSinceStartup());
  });
  hold_.Built();
}

Runtime::~Runtime() {
  hold_.TearingDown();
  settings_->Flush();
}

void Runtime::RoutePointerEvents() {
  for (const Input::PointerEvent& event : input_.pointerEvents()) {
    // The mouse hovers wherever it last was; a finger or a driver's pointer ends the hover.
    ui_.SetHover(event.pointer == Input::kMouse ? std::optional(event.position) : std::nullopt);
    switch (event.phase) {
      case Input::PointerEvent::Phase::Down:
        ui_.PointerDown(event.pointer, event.position);
        break;
      case Input::PointerEvent::Phase::Move:
        ui_.PointerMove(event.pointer, event.position);
        break;
      case Input::PointerEvent::Phase::Up:
        ui_.PointerUp(event.pointer, event.position);
        break;
    }
  }
}

void Runtime::Frame(float unscaledDeltaTime) {
  const Context::Scope current(*context_);
  input_.BeginFrame();
  RoutePointerEvents();
  pointerDrag_.Update(input_, ui_, physics_);
  ads_->DeliverEvents();
  if (sceneAdvances())
    scene_.Frame(unscaledDeltaTime);
  else
    ads_->Advance(unscaledDeltaTime);
  audio_.Update(unscaledDeltaTime);
}

}  // namespace engine
