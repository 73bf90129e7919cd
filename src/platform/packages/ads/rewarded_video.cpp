/*
 * Simulates one shared rewarded video whose states are loaded and playing. A load asks the
 * configuration whether there is an ad, a show turns a loaded ad into a playing one, and repeated
 * calls to advance run it until its time is up. Only a show that ends as Finished raises the
 * reward event. Requests and outcomes are recorded in the ads module, which also supplies the
 * configuration and a script's forced answers.
 */
#include "platform/packages/ads/rewarded_video.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/packages/ads/ads_module.h"
#include "platform/packages/ads/reward_based_video_ad.h"

namespace engine {

void RewardedVideo::loadAd(const AdRequest&, const std::string& adUnitId) {
  if (!ads_.mobile().isInitialized()) {
    ads_.record(fmt::format("rewarded load \"{}\"", adUnitId));
    ads_.warn("rewarded load ignored: the banner service is not initialised");
    return;
  }
  adUnitId_ = adUnitId;
  // An unfilled load also clears an ad that was loaded before.
  loaded_ = ads_.config().fill;
  ads_.record(fmt::format("rewarded load \"{}\": {}", adUnitId, loaded_ ? "filled" : "no fill"));
}

// Null means a show may start; otherwise the text is the reason. isLoaded and show both ask here,
// so they agree in the same state. A forced answer overrides loaded_ in both directions.
const char* RewardedVideo::refusal() const {
  if (playing_) return "an ad is playing";
  // A script's forced answer stands in for the network, never for the set-up.
  if (!ads_.mobile().isInitialized()) return "the banner service is not initialised";
  if (const auto forced = ads_.forced(AdKind::Rewarded)) return *forced ? nullptr : "no ad loaded";
  return loaded_ ? nullptr : "no ad loaded";
}

bool RewardedVideo::isLoaded() const {
  const bool yes = refusal() == nullptr;
  ads_.record(fmt::format("rewarded loaded: {}", yes ? "yes" : "no"));
  return yes;
}

void RewardedVideo::show() {
  ads_.record("rewarded show");
  if (const char* why = refusal()) {
    ads_.warn(fmt::format("rewarded show ignored: {}", why));
    return;
  }
  // The shown ad is used up: the next show needs a new load.
  loaded_ = false;
  playing_ = true;
  elapsed_ = 0;
  ads_.countShown(AdKind::Rewarded);
}

std::uint64_t RewardedVideo::addRewardHandler(RewardHandler handler) {
  // Ids start at 1 and are not reused, so an old id cannot remove a later subscriber.
  const std::uint64_t id = nextHandler_++;
  handlers_.emplace_back(id, std::move(handler));
  return id;
}

void RewardedVideo::removeRewardHandler(std::uint64_t id) {
  std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void RewardedVideo::advance(double dt) {
  if (!playing_) return;
  elapsed_ += dt;
  // The margin absorbs rounding in the summed steps: ten steps of 0.1 add up to slightly less than
  // 1, yet must end a video of 1 second.
  if (elapsed_ + 1e-6 < ads_.config().videoSeconds) return;
  // Cleared before the reward goes out, so a handler that loads and shows again is not refused
  // because an ad is playing.
  playing_ = false;
  const ShowResult result = ads_.result();
  ads_.record(fmt::format("rewarded closed {}", showResultName(result)));
  if (result == ShowResult::Finished) reward();
}

void RewardedVideo::reward() {
  const Reward reward = ads_.config().reward;
  ads_.record(fmt::format("rewarded grants {:g} {}", reward.amount, reward.type));
  // Handlers may subscribe or unsubscribe while the event runs: walk the ids of this moment,
  // call only those still subscribed, each through a copy.
  std::vector<std::uint64_t> ids;
  ids.reserve(handlers_.size());
  for (const auto& h : handlers_) ids.push_back(h.first);
  const RewardBasedVideoAd sender;
  for (std::uint64_t id : ids) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [id](const auto& h) { return h.first == id; });
    // A handler removed by an earlier one in this round is skipped, as is an empty function.
    if (it == handlers_.end() || !it->second) continue;
    RewardHandler handler = it->second;
    ads_.deliver("rewarded reward handler", [&] { handler(sender, reward); });
  }
}

}  // namespace engine
