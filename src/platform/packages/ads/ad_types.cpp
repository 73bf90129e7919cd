/*
 * Turns ad values into the short words used in log and timeline texts.
 */
#include "platform/packages/ads/ad_types.h"

#include <fmt/format.h>

namespace engine {

std::string AdSize::describe() const {
  // A plain 320 by 50 banner gives "320x50"; the smart banner stores width 0, so its numbers would
  // mislead.
  return smart_ ? "smart" : fmt::format("{}x{}", width_, height_);
}

const char* showResultName(ShowResult result) {
  switch (result) {
    case ShowResult::Finished:
      return "finished";
    case ShowResult::Skipped:
      return "skipped";
    case ShowResult::Failed:
      return "failed";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast. The switch has no
  // default, which lets compilers warn about an unhandled new enumerator.
  return "?";
}

const char* adKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Video:
      return "video";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
  }
  return "?";
}

const char* adPositionName(AdPosition position) {
  switch (position) {
    case AdPosition::Top:
      return "top";
    case AdPosition::TopLeft:
      return "top left";
    case AdPosition::TopRight:
      return "top right";
    case AdPosition::BottomLeft:
      return "bottom left";
    case AdPosition::BottomRight:
      return "bottom right";
  }
  return "?";
}

}  // namespace engine
