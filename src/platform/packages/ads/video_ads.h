#pragma once
// The video ad service, simulated: placements are ready when the service is initialised and
// the network fills (or, once initialised, a play script says so); a shown ad plays for a while in
// unscaled time and then hands its result to the show's callback, once.

#include <functional>
#include <string>
#include <vector>

#include "platform/packages/ads/ad_types.h"

namespace engine {

class AdsModule;

class VideoAds {
 public:
  /// The service of the module `ads` (the module builds it).
  explicit VideoAds(AdsModule& ads) : ads_(ads) {}
  VideoAds(const VideoAds&) = delete;
  VideoAds& operator=(const VideoAds&) = delete;

  /// Initialises the service; an empty game identifier is accepted.
  void initialize(const std::string& gameId, bool testMode);
  /// True once initialised.
  bool isInitialized() const { return initialized_; }
  /// The test-mode switch given to initialize.
  bool isTestMode() const { return testMode_; }
  /// The game identifier given to initialize.
  const std::string& gameId() const { return gameId_; }

  /// Whether an ad of the default placement is ready.
  bool isReady();
  /// Whether an ad of `placement` is ready (empty: the default placement).
  bool isReady(const std::string& placement);
  /// Shows the default placement without a callback; does nothing (but log) when not ready.
  void show();
  /// Shows `placement`; its callback gets the result once, or Failed on the next frame when
  /// nothing could be shown.
  void show(const std::string& placement, ShowOptions options);
  /// True while an ad plays.
  bool isShowing() const { return playing_; }

  /// Advances a playing ad by `dt` unscaled seconds and delivers due results (the module calls it).
  void advance(double dt);

 private:
  struct Pending {
    std::string placement;
    std::function<void(ShowResult)> callback;
  };
  /// Why nothing can be shown now, or null when an ad is ready.
  const char* refusal() const;
  bool ready(const std::string& placement);
  void start(const std::string& placement, std::function<void(ShowResult)> callback);
  void finish(Pending& p, ShowResult result);

  AdsModule& ads_;
  bool initialized_ = false;
  bool testMode_ = false;
  std::string gameId_;
  bool playing_ = false;
  double elapsed_ = 0;
  Pending current_;
  std::vector<Pending> refused_;  // shows that found nothing ready: answered Failed next frame
  std::vector<Pending> delivering_;
};

/// The video ad service of the current engine.
VideoAds& videoAds();

}  // namespace engine
