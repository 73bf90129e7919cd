/*
 * Builds the argument sets for the showroom's tweens; starting them is left to the callers.
 */
#include "frontend/showroom/car_row.h"

namespace frontend {

// The tweening package knows no "easeinlinear": it warns once and eases out exponentially.
constexpr const char* kSlideEase = "easeinlinear";

engine::TweenArgs slideRequest(float x, std::string_view onstart,
                               const engine::GameObject* onstarttarget) {
  engine::TweenArgs args;
  args.set("X", x).set("delay", 0.1f).set("easetype", kSlideEase);
  // The callback's name and its target go in as a pair, so a slide without `onstart` carries
  // neither key.
  if (!onstart.empty()) args.set("onstart", onstart).set("onstarttarget", onstarttarget);
  args.set("time", 5);
  return args;
}

engine::TweenArgs glideRequest(float z) {
  return engine::TweenArgs()
      .set("z", z)
      .set("delay", 0.1f)
      .set("easetype", kSlideEase)
      .set("time", 5);
}

// Its time is 1.5 s shorter than a slide's 5 s.
engine::TweenArgs spinRequest(float turns) {
  return engine::TweenArgs()
      .set("X", turns)
      .set("delay", 0.1f)
      .set("easetype", "easeoutexpo")
      .set("time", 3.5f);
}

}  // namespace frontend
