/*
 * Simulates a video ad service in which at most one ad plays at a time. Both forms of show lead to
 * start, which either begins playing or queues the refused callback, and advance later delivers
 * the results. No callback runs inside show itself; each waits for a call to advance.
 */
#include "platform/packages/ads/video_ads.h"

#include <fmt/format.h>

#include "platform/packages/ads/ads_module.h"

namespace engine {

namespace {
std::string label(const std::string& placement) {
  return placement.empty() ? "default" : placement;
}
}  // namespace

void VideoAds::initialize(const std::string& gameId, bool testMode) {
  ads_.record(fmt::format("video initialize \"{}\"{}", gameId, testMode ? " test" : ""));
  initialized_ = true;
  testMode_ = testMode;
  gameId_ = gameId;
}

// Null means an ad can start. Playing and set-up are checked first, so a forced answer cannot
// override either; without one, the configured fill decides.
const char* VideoAds::refusal() const {
  if (playing_) return "an ad is playing";
  // A script's forced answer stands in for the network, never for the set-up.
  if (!initialized_) return "the video ad service is not initialised";
  if (const auto forced = ads_.forced(AdKind::Video)) return *forced ? nullptr : "no ad ready";
  return ads_.config().fill ? nullptr : "no ad ready";
}

bool VideoAds::ready(const std::string& placement) {
  const bool yes = refusal() == nullptr;
  ads_.record(fmt::format("video ready {}: {}", label(placement), yes ? "yes" : "no"));
  return yes;
}

bool VideoAds::isReady() {
  return ready("");
}

bool VideoAds::isReady(const std::string& placement) {
  return ready(placement);
}

void VideoAds::show() {
  start("", nullptr);
}

void VideoAds::show(const std::string& placement, ShowOptions options) {
  start(placement, std::move(options.resultCallback));
}

void VideoAds::start(const std::string& placement, std::function<void(ShowResult)> callback) {
  ads_.record(fmt::format("video show {}", label(placement)));
  if (const char* why = refusal()) {
    ads_.warn(fmt::format("video show {} ignored: {}", label(placement), why));
    // A refused show without a callback has nobody to answer, so it is only logged.
    if (callback) refused_.push_back({placement, std::move(callback)});
    return;
  }
  playing_ = true;
  elapsed_ = 0;
  current_ = {placement, std::move(callback)};
  ads_.countShown(AdKind::Video);
}

void VideoAds::finish(Pending& p, ShowResult result) {
  ads_.record(fmt::format("video result {} {}", label(p.placement), showResultName(result)));
  if (!p.callback) return;
  // Moved out first: the callback may show the next ad.
  auto callback = std::move(p.callback);
  p.callback = nullptr;
  ads_.deliver("video result callback", [&] { callback(result); });
}

void VideoAds::advance(double dt) {
  if (!refused_.empty()) {
    // Swapping leaves refused_ empty for callbacks that call show again: a new refusal waits for
    // the next advance, and the list being walked does not change.
    delivering_.swap(refused_);
    for (Pending& p : delivering_) finish(p, ShowResult::Failed);
    delivering_.clear();
  }
  if (!playing_) return;
  elapsed_ += dt;
  // The small margin keeps rounding in the summed steps from costing an extra frame.
  if (elapsed_ + 1e-6 < ads_.config().videoSeconds) return;
  playing_ = false;
  // The finished show is taken out before its callback runs, because that callback may start
  // another ad and fill current_ again.
  Pending done = std::move(current_);
  current_ = {};
  finish(done, ads_.result());
}

}  // namespace engine
