#pragma once
// The engine module behind both simulated ad services: their shared answers (settings and
// play-script overrides), show counts, the timeline, and the unscaled clock that ends ads.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/world.h"
#include "platform/packages/ads/ad_types.h"
#include "platform/packages/ads/ads_config.h"
#include "platform/packages/ads/mobile_ads.h"
#include "platform/packages/ads/video_ads.h"

namespace engine {

class AdsModule : public Module {
 public:
  /// A module for `engine` answering as `config` says.
  AdsModule(Engine& engine, AdsConfig config);

  /// The video ad service.
  VideoAds& video() { return video_; }
  /// The banner, interstitial and rewarded-video service.
  MobileAds& mobile() { return mobile_; }
  /// What the simulated network answers.
  const AdsConfig& config() const { return config_; }
  /// Replaces what the simulated network answers.
  void setConfig(AdsConfig config) { config_ = std::move(config); }

  /// Forces the readiness answers of one kind once its service is initialised (before that
  /// nothing is ready); nullopt hands them back to the simulation.
  void force(AdKind kind, std::optional<bool> ready) { forced_[index(kind)] = ready; }
  /// The forced readiness answer of one kind, if any.
  std::optional<bool> forced(AdKind kind) const { return forced_[index(kind)]; }
  /// How the video and rewarded ads that end from now on end.
  void setResult(ShowResult result) { result_ = result; }
  /// How a playing video or rewarded ad will end.
  ShowResult result() const { return result_; }

  /// Ads of a kind that began playing since the engine started.
  int shown(AdKind kind) const { return shown_[index(kind)]; }
  /// Counts one ad of a kind that began playing.
  void countShown(AdKind kind) { ++shown_[index(kind)]; }
  /// Banner views that are loaded, shown and not destroyed.
  int visibleBanners() const { return visibleBanners_; }
  /// Adjusts the visible-banner count (banner views report their own changes).
  void changeVisibleBanners(int delta) { visibleBanners_ += delta; }

  /// Writes one ad call to the timeline (kind "ad").
  void record(const std::string& text);
  /// Writes a refused or harmless call to the debug log as a warning.
  void warn(const std::string& text);
  /// Runs a callback of game code, logging (never propagating) what it throws.
  void deliver(const char* what, const std::function<void()>& fn);

  /// Playing ads advance by the unscaled frame time, so they end under time scale 0.
  void advance();
  /// Advances in phase 2.
  void joinFrame(FrameHooks& frame) override;

 private:
  static std::size_t index(AdKind kind) { return static_cast<std::size_t>(kind); }

  Engine& engine_;
  AdsConfig config_;
  VideoAds video_;
  MobileAds mobile_;
  std::array<std::optional<bool>, 3> forced_{};
  std::array<int, 3> shown_{};
  int visibleBanners_ = 0;
  ShowResult result_ = ShowResult::Finished;
};

/// The ad module of the current engine; throws std::logic_error when it was never installed.
AdsModule& adsModule();
/// The ad module of the current engine, or null (no engine or not installed).
[[nodiscard]] AdsModule* findAdsModule();

}  // namespace engine
