#include "platform/ads/local_ad_network.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <utility>

#include "ads/local_ad_view.h"
#include "platform/core/number_text.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

// The standard 320 x 50 banner as it comes out on a typical phone held landscape.
constexpr glm::vec2 kBannerSize{840, 130};
constexpr glm::vec4 kAdvertBackground{0.04f, 0.05f, 0.09f, 1};
constexpr glm::vec4 kBannerBackground{0.96f, 0.96f, 0.92f, 1};
constexpr glm::vec4 kBannerText{0.1f, 0.1f, 0.12f, 1};
constexpr glm::vec4 kCloseButton{0.3f, 0.3f, 0.34f, 1};

// A child placed by its own point `anchor` at the same point of the parent, offset and sized in
// reference units.
GameObject& Place(const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  GameObject& object = Scene::Get().CreateObject(name, &parent);
  auto& rect = object.AddComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
  rect.anchoredPosition = offset;
  rect.sizeDelta = size;
  return object;
}

Label& AddLabel(GameObject& object, std::string_view text, float fontSize, glm::vec4 color = {1, 1, 1, 1}) {
  auto& label = object.AddComponent<Label>();
  label.SetText(text);
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

// A root canvas that stays through scene loads: the advert belongs to the network, not to a scene.
GameObject& MakeRoot(const char* name, int sortOrder) {
  GameObject& root = Scene::Get().CreateObject(name);
  root.AddComponent<Canvas>().sortOrder = sortOrder;
  Scene::Get().DontDestroyOnLoad(root);
  return root;
}

struct ScreenTexts {
  Label& message;
  Label& countdown;
};

// The backdrop and texts of a full-screen advert.
ScreenTexts AddScreenContent(Transform& root, bool rewarded, const LocalAdTexts& texts) {
  // Fingers stop here: nothing of the game beneath can be pressed while the advert shows.
  auto& backdrop = Scene::Get().CreateObject("Backdrop", &root).AddComponent<Image>();
  backdrop.color = kAdvertBackground;
  backdrop.raycastBlocker = true;
  AddLabel(Place("Title", root, {0.5f, 0}, {0, 120}, {1400, 110}),
           rewarded ? texts.rewardedAdvert : texts.advert, 80);
  Label& message = AddLabel(Place("Message", root, {0.5f, 0}, {0, 260}, {1400, 70}),
                            rewarded ? texts.watchToEarn : texts.goesOnWhenClosed, 44, {1, 1, 1, 0.75f});
  Label& countdown = AddLabel(Place("Countdown", root, {0.5f, 0.5f}, {0, 40}, {900, 220}),
                              IntText(static_cast<long long>(LocalAdNetwork::kCountdownSeconds)), 180);
  return {message, countdown};
}

Button& AddCloseButton(Transform& root, std::string_view caption, std::function<void()> close) {
  // A thumb's size on a phone held sideways, as the game's own buttons are.
  constexpr glm::vec2 kSize{260, 132};
  GameObject& button = Place("Close", root, {1, 0}, {-40, 40}, kSize);
  button.AddComponent<Image>().color = kCloseButton;
  auto& closeButton = button.AddComponent<Button>();
  closeButton.onClick = std::move(close);
  AddLabel(Place("Text", button.transform(), {0.5f, 0.5f}, {0, 0}, kSize), caption, 48);
  return closeButton;
}

}  // namespace

const char* LocalAdNetwork::ModeName(LocalAdMode mode) {
  switch (mode) {
    case LocalAdMode::Fill:
      return "fill";
    case LocalAdMode::NoFill:
      return "none";
    case LocalAdMode::FailLoad:
      return "fail-load";
    case LocalAdMode::FailOpen:
      return "fail-open";
  }
  return "fill";
}

std::optional<LocalAdMode> LocalAdNetwork::ParseMode(std::string_view name) {
  for (LocalAdMode mode : kModes)
    if (name == ModeName(mode)) return mode;
  return std::nullopt;
}

void LocalAdNetwork::Finish() {
  Earn();
  Close();
}

void LocalAdNetwork::Advance(float realSeconds) {
  if (!screen_) return;
  if (auto* view = screen_->GetComponent<LocalAdView>()) view->Advance(realSeconds);
}

void LocalAdNetwork::LoadRequested(const LoadRequest& request) {
  if (Fills()) {
    Fill(request.id, "local ad network, unit " + request.unitId);
    return;
  }
  Refuse(request.id, AdError{mode_ == LocalAdMode::NoFill
                                 ? "no fill: the local ad network has no advert for unit " + request.unitId
                                 : "network error: the local ad network is set to fail loads"});
}

std::optional<AdError> LocalAdNetwork::Present(const FullScreenAdvert& advert) {
  if (mode_ == LocalAdMode::FailOpen) return AdError{"the local ad network is set to fail to open adverts"};
  screen_ = &BuildScreen(advert.format());
  return std::nullopt;
}

void LocalAdNetwork::Withdraw(const FullScreenAdvert&) {
  if (screen_) Scene::Get().Destroy(*std::exchange(screen_, nullptr));
}

void LocalAdNetwork::LoadBanner(BannerAdvert& banner) {
  if (!Fills()) return;
  if (!strips_.contains(banner.id())) strips_[banner.id()] = &BuildStrip(banner);
  MarkFilled(banner);
}

void LocalAdNetwork::RemoveBanner(const BannerAdvert& banner) {
  const auto strip = strips_.find(banner.id());
  if (strip == strips_.end()) return;
  Scene::Get().Destroy(*strip->second);
  strips_.erase(strip);
}

GameObject& LocalAdNetwork::BuildScreen(AdFormat format) {
  const bool rewarded = format == AdFormat::Rewarded;
  GameObject& root = MakeRoot("Advert", kAdvertSortOrder);
  const ScreenTexts screenTexts = AddScreenContent(root.transform(), rewarded, texts_);
  Button& close = AddCloseButton(root.transform(), texts_.close, [this] { Close(); });
  // Closing a rewarded advert early forfeits its reward, so the keys' focus (and with it a stray
  // Enter) comes to its close button only once the reward is earned; a finger can still close it.
  close.takesFocus = !rewarded;

  auto& view = root.AddComponent<LocalAdView>();
  view.countdown = &screenTexts.countdown;
  view.secondsLeft = kCountdownSeconds;
  view.endedText = rewarded ? texts_.rewardEarned : "";
  Label& message = screenTexts.message;
  view.countdownEnded = [this, &close, &message, rewarded] {
    close.takesFocus = true;
    // The ask to watch to the end is answered: the reward's line takes its place, not joins it.
    if (rewarded) message.SetText("");
    Earn();
  };
  // Gone without being withdrawn (the program is shutting down): the advert is over all the same.
  view.gone = [this, &root] {
    if (screen_ != &root) return;
    screen_ = nullptr;
    Close();
  };
  return root;
}

GameObject& LocalAdNetwork::BuildStrip(const BannerAdvert& banner) {
  GameObject& root = MakeRoot("AdBanner", kBannerSortOrder);
  GameObject& strip = Place("Strip", root.transform(), {0.5f, 0}, {0, 0}, kBannerSize);
  strip.AddComponent<Image>().color = kBannerBackground;
  AddLabel(Place("Text", strip.transform(), {0.5f, 0.5f}, {0, 0}, kBannerSize), texts_.advert, 48,
           kBannerText);
  root.AddComponent<LocalAdView>().gone = [this, id = banner.id()] { strips_.erase(id); };
  return root;
}

}  // namespace engine
