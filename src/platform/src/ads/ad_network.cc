/*
 * Keeps the state of adverts and loads on behalf of a concrete network, which answers loads
 * through Fill or Refuse and puts adverts up and down in Present and Withdraw. Outcomes are queued
 * as events, and handlers run when DeliverEvents is called. One full-screen advert at most is
 * showing, from a successful Open until Close or its destruction; Open pauses the audio and
 * EndShowing resumes it.
 */
#include "platform/ads/ad_network.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/audio/audio_system.h"

namespace engine {
namespace {

// Handlers run from a copy, so one may destroy the advert that holds it.
template <class Handler, class... Args>
void RunCopy(const Handler& handler, const Args&... args) {
  if (Handler copy = handler) copy(args...);
}

}  // namespace

AdNetwork::~AdNetwork() {
  assert(adverts_.empty() && banners_.empty() && "destroy every advert before the network that served it");
}

void AdNetwork::Initialize(std::function<void()> completion) {
  initialized_ = true;
  Post([completion = std::move(completion)] { RunCopy(completion); });
}

std::unique_ptr<BannerAdvert> AdNetwork::CreateBanner(std::string unitId) {
  std::unique_ptr<BannerAdvert> banner(new BannerAdvert(*this, nextId_++, std::move(unitId)));
  banners_.push_back(banner.get());
  return banner;
}

void AdNetwork::DeliverEvents() {
  if (queue_.empty()) return;
  // The queue is emptied before anything runs, because a handler may post again. Such an event
  // waits for the next call instead of growing the list being walked.
  std::vector<std::function<void()>> due;
  due.swap(queue_);
  for (const auto& event : due) event();
}

std::optional<AdFormat> AdNetwork::showing() const {
  if (!showing_) return std::nullopt;
  return showing_->format();
}

bool AdNetwork::bannerShown() const {
  return std::any_of(banners_.begin(), banners_.end(),
                     [](const BannerAdvert* banner) { return banner->filled(); });
}

void AdNetwork::Fill(uint64_t loadId, std::string responseText) {
  Answer(loadId, std::move(responseText), std::nullopt);
}

void AdNetwork::Refuse(uint64_t loadId, std::optional<AdError> error) {
  Answer(loadId, std::nullopt, std::move(error));
}

// The load must still be waiting. Its handler moves into the event before the entry is erased; a
// refusal without an error hands it two empty values.
void AdNetwork::Answer(uint64_t loadId, std::optional<std::string> responseText,
                       std::optional<AdError> error) {
  const auto pending = pendingLoads_.find(loadId);
  assert(pending != pendingLoads_.end() && "each load is answered once");
  Post([answer = std::move(pending->second), responseText = std::move(responseText),
        error = std::move(error)] { answer(responseText, error); });
  pendingLoads_.erase(pending);
}

void AdNetwork::Earn() {
  if (!showing_ || showing_->format() != AdFormat::Rewarded || showing_->earned_) return;
  // Set at once rather than on delivery, so a second Earn before DeliverEvents posts nothing.
  showing_->earned_ = true;
  PostTo(showing_->id_, [](FullScreenAdvert& advert) { RunCopy(advert.earnedHandler_); });
}

void AdNetwork::Close() {
  if (!showing_) return;
  // EndShowing clears showing_, so the id is read first.
  const uint64_t id = showing_->id_;
  EndShowing();
  PostTo(id, [](FullScreenAdvert& advert) { RunCopy(advert.onClosed); });
}

void AdNetwork::Post(std::function<void()> event) {
  queue_.push_back(std::move(event));
}

// The advert is looked up by id on delivery, not held by pointer: one destroyed in the meantime
// has left adverts_, and its event is dropped.
void AdNetwork::PostTo(uint64_t advertId, std::function<void(FullScreenAdvert&)> event) {
  Post([this, advertId, event = std::move(event)] {
    const auto found = adverts_.find(advertId);
    if (found != adverts_.end()) event(*found->second);
  });
}

void AdNetwork::PostFailedToOpen(const FullScreenAdvert& advert, AdError error) {
  PostTo(advert.id_,
         [error = std::move(error)](FullScreenAdvert& failed) { RunCopy(failed.onFailedToOpen, error); });
}

bool AdNetwork::CanShow(const FullScreenAdvert& advert) const {
  return !advert.shown_ && !showing_ && Showable(advert);
}

void AdNetwork::Open(FullScreenAdvert& advert, std::function<void()> earned) {
  if (!CanShow(advert)) {
    PostFailedToOpen(advert, {"the advert cannot be shown now"});
    return;
  }
  // Marked before Present, so an advert that fails to open is used up too and CanShow refuses it
  // from then on.
  advert.shown_ = true;
  if (std::optional<AdError> error = Present(advert)) {
    PostFailedToOpen(advert, std::move(*error));
    return;
  }
  advert.earnedHandler_ = std::move(earned);
  showing_ = &advert;
  ++shownCounts_[static_cast<size_t>(advert.format())];
  AudioSystem::Get().Pause();
}

void AdNetwork::EndShowing() {
  // showing_ is already null while Withdraw runs, so a Close called from there returns without
  // ending the showing twice. Callers make sure an advert is showing.
  Withdraw(*std::exchange(showing_, nullptr));
  AudioSystem::Get().Resume();
}

// Destroying a showing advert takes it down and resumes the audio, but posts no onClosed.
void AdNetwork::Forget(const FullScreenAdvert& advert) {
  if (showing_ == &advert) EndShowing();
  adverts_.erase(advert.id_);
}

void AdNetwork::Forget(const BannerAdvert& banner) {
  RemoveBanner(banner);
  std::erase(banners_, &banner);
}

}  // namespace engine
