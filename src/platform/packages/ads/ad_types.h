#pragma once
// Values passed to and from the two simulated ad services.

#include <functional>
#include <string>

namespace engine {

/// How a full-screen ad ended.
enum class ShowResult { Finished, Skipped, Failed };

/// Options of a video show: the result callback runs once, on the game thread.
struct ShowOptions {
  std::function<void(ShowResult)> resultCallback;
};

/// The ad kinds whose readiness a play script can force and whose shows it can count.
enum class AdKind { Video, Interstitial, Rewarded };

/// An ad request; carries nothing, since the simulated network ignores targeting.
class AdRequest {
 public:
  /// Builds requests the way callers of a real ad service do.
  class Builder {
   public:
    /// The request built so far (always an empty one).
    AdRequest build() const { return {}; }
  };
};

/// A banner's size in pixels; the smart banner takes the screen's width when it is needed.
class AdSize {
 public:
  /// A custom size, `width` by `height` pixels.
  constexpr AdSize(int width, int height) : width_(width), height_(height) {}
  /// The standard banner, 320 by 50.
  static constexpr AdSize banner() { return {320, 50}; }
  /// The smart banner: the full screen width by 50.
  static constexpr AdSize smartBanner() {
    AdSize s(0, 50);
    s.smart_ = true;
    return s;
  }
  /// True for the smart banner.
  constexpr bool isSmart() const { return smart_; }
  /// Width in pixels on a screen `screenWidth` pixels wide.
  constexpr int widthOn(int screenWidth) const { return smart_ ? screenWidth : width_; }
  /// Height in pixels.
  constexpr int height() const { return height_; }
  /// "smart" or "WxH", for the timeline.
  std::string describe() const;

 private:
  int width_;
  int height_;
  bool smart_ = false;
};

/// Where a banner sits on the screen.
enum class AdPosition { Top, TopLeft, TopRight, BottomLeft, BottomRight };

/// What a finished rewarded video grants.
struct Reward {
  std::string type;
  double amount = 0;
};

/// "finished", "skipped" or "failed".
const char* showResultName(ShowResult result);
/// "video", "interstitial" or "rewarded".
const char* adKindName(AdKind kind);
/// "top", "top left", "top right", "bottom left" or "bottom right".
const char* adPositionName(AdPosition position);

}  // namespace engine
