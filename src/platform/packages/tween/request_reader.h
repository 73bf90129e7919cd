#pragma once
// What a tween request asks for, read and checked from its named arguments.

#include <cstdint>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/packages/tween/ease.h"
#include "platform/packages/tween/loop_type.h"
#include "platform/packages/tween/tween_args.h"

namespace engine {

/// The operations of the package.
enum class TweenOp : std::uint8_t { MoveTo, RotateTo, RotateBy, ScaleTo };

/// What a tween drives; a starting tween replaces the running one of its kind on its object.
enum class TweenKind : std::uint8_t { Move, Rotate, Scale };

/// The kind an operation belongs to (both turns are Rotate).
TweenKind kindOf(TweenOp op);

/// The operation's name for log lines ("moveTo").
std::string_view opName(TweenOp op);

/// Axis bits of `TweenRequest::axes`.
inline constexpr std::uint8_t kAxisX = 1;
inline constexpr std::uint8_t kAxisY = 2;
inline constexpr std::uint8_t kAxisZ = 4;

/// A checked request. Method names are views: into the arguments while reading, into the
/// package's own store once the request is kept.
struct TweenRequest {
  TweenOp op = TweenOp::MoveTo;
  std::uint8_t axes = 0;  // the axes named in the request
  Vec3 values{0, 0, 0};   // per named axis: coordinate, angle, turns or scale
  float time = 1;         // seconds, when no speed is given
  float delay = 0;        // seconds waited before the tween starts
  float speed = 0;        // units or degrees per second; 0 when not given
  bool isLocal = false;   // local instead of world coordinates (move and turn to)
  EaseType ease = kDefaultEase;
  LoopType loop = LoopType::None;
  std::string_view onStart;     // method called when the tween starts; empty: none
  std::string_view onComplete;  // method called when the tween ends; empty: none
  ObjectId onStartTarget;       // object called back; the tweened object unless given
  ObjectId onCompleteTarget;

  /// Identical requests: same operation, values, timing, ease, loop and callbacks.
  bool operator==(const TweenRequest&) const = default;
};

/// Reads a request for `op` on `obj`. An unknown key, a value of the wrong type, a negative
/// time or delay, or a speed of 0 or less writes a warning naming the key and gives false.
/// An ease name that no curve has gives the default ease and is returned in `unknownEase`.
bool readTweenRequest(TweenOp op, const TweenArgs& args, const GameObject& obj, TweenRequest& req,
                      std::string_view& unknownEase);

}  // namespace engine
