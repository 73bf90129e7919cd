#pragma once
// A tween's progress: what the module's walk reads and writes every frame.

#include <cstdint>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/packages/tween/ease.h"
#include "platform/packages/tween/loop_type.h"
#include "platform/packages/tween/request_reader.h"

namespace engine {

enum class TweenPhase : std::uint8_t { Waiting, Running, Done };

/// Kept apart from the request (TweenRequest) so the walk streams through little memory.
struct TweenState {
  ObjectId object;
  std::uint64_t requestFrame = 0;
  double waited = 0;   // seconds of the delay gone by
  double elapsed = 0;  // seconds into the current pass
  float delay = 0;
  float duration = 0;
  TweenOp op = TweenOp::MoveTo;
  std::uint8_t axes = 0;
  bool isLocal = false;
  bool reverse = false;  // ping-pong: on the way back
  EaseType ease = kDefaultEase;
  LoopType loop = LoopType::None;
  TweenPhase phase = TweenPhase::Waiting;
  Vec3 from{0, 0, 0};  // start values (Euler degrees for a turn to an angle)
  Vec3 to{0, 0, 0};    // end values; for turns the degrees to cover per axis
  Quat startRotation{1, 0, 0, 0};
};

}  // namespace engine
