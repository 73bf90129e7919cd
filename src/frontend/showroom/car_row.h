#pragma once
// The showroom's row of five cars: where a step puts them, where the camera frames each, and
// the requests that slide them and spin their wheels.

#include <string_view>

#include "platform/core/object.h"
#include "platform/packages/tween/tween_args.h"

namespace frontend {

/// A step moves the arriving car to this x, in front ...
inline constexpr float kArrivingX = 78.86f;
/// ... and the leaving car back to this x.
inline constexpr float kLeavingX = 83.55f;
/// The camera's z that frames car k + 1.
inline constexpr float kCameraZ[5] = {300, 295.95f, 290.89f, 285.8f, 281.01f};

/// A car's slide to `x`: "X", "delay" 0.1, "easetype" "easeinlinear", then "onstart" and
/// "onstarttarget" when `onstart` is given, then "time" 5.
engine::TweenArgs slideRequest(float x, std::string_view onstart = {},
                               const engine::GameObject* onstarttarget = nullptr);

/// The camera's glide to `z`: "z", "delay" 0.1, "easetype" "easeinlinear", "time" 5.
engine::TweenArgs glideRequest(float z);

/// A wheel's spin by `turns` whole turns: "X", "delay" 0.1, "easetype" "easeoutexpo", "time" 3.5.
engine::TweenArgs spinRequest(float turns);

}  // namespace frontend
