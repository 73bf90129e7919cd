#pragma once
// The shared rewarded video of the banner service: loaded with a request and an ad unit,
// shown for a while in unscaled time, and a reward event for the shows that finish.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/packages/ads/ad_types.h"

namespace engine {

class AdsModule;
class RewardBasedVideoAd;

/// Receives the sender and the reward of a rewarded video watched to its end.
using RewardHandler = std::function<void(const RewardBasedVideoAd& sender, const Reward& reward)>;

class RewardedVideo {
 public:
  /// The rewarded video of the module `ads` (the banner service builds it).
  explicit RewardedVideo(AdsModule& ads) : ads_(ads) {}
  RewardedVideo(const RewardedVideo&) = delete;
  RewardedVideo& operator=(const RewardedVideo&) = delete;

  /// Loads an ad for `adUnitId` (empty is accepted); refused before the service is initialised.
  void loadAd(const AdRequest& request, const std::string& adUnitId);
  /// Whether an ad is loaded and nothing plays.
  bool isLoaded() const;
  /// Plays the loaded ad; does nothing (but log) when none is loaded.
  void show();
  /// True while an ad plays.
  bool isShowing() const { return playing_; }
  /// The ad unit given to the last load.
  const std::string& adUnitId() const { return adUnitId_; }

  /// Subscribes to the reward event; returns the id that unsubscribes.
  std::uint64_t addRewardHandler(RewardHandler handler);
  /// Unsubscribes; an unknown id is ignored.
  void removeRewardHandler(std::uint64_t id);

  /// Advances a playing ad by `dt` unscaled seconds (the service calls it).
  void advance(double dt);

 private:
  const char* refusal() const;
  void reward();

  AdsModule& ads_;
  std::string adUnitId_;
  bool loaded_ = false;
  bool playing_ = false;
  double elapsed_ = 0;
  std::uint64_t nextHandler_ = 1;
  std::vector<std::pair<std::uint64_t, RewardHandler>> handlers_;
};

}  // namespace engine
