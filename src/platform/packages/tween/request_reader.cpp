/*
 * Turns the named arguments of a request into a checked TweenRequest in one pass. Each key is
 * looked up, then its case checks the value's type and range before storing it. The first bad
 * argument logs a warning and ends the read with false, which leaves the request partly filled, so
 * it is meaningful only after true. kindOf and opName classify and name operations.
 */
#include "platform/packages/tween/request_reader.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/engine.h"
#include "platform/packages/tween/detail/name_match.h"

namespace engine {

namespace {

enum class Key {
  X,
  Y,
  Z,
  Time,
  Delay,
  Speed,
  IsLocal,
  EaseType,
  LoopType,
  OnStart,
  OnStartTarget,
  OnComplete,
  OnCompleteTarget
};

struct KeyName {
  std::string_view name;
  Key key;
};

// A key missing here is refused as unknown even if the switch in readTweenRequest handles it.
// Letter case in these spellings does not matter, as findKey ignores it.
constexpr KeyName kKeys[] = {
    {"x", Key::X},
    {"y", Key::Y},
    {"z", Key::Z},
    {"time", Key::Time},
    {"delay", Key::Delay},
    {"speed", Key::Speed},
    {"isLocal", Key::IsLocal},
    {"easetype", Key::EaseType},
    {"looptype", Key::LoopType},
    {"onstart", Key::OnStart},
    {"onstarttarget", Key::OnStartTarget},
    {"oncomplete", Key::OnComplete},
    {"oncompletetarget", Key::OnCompleteTarget},
};

// Leaves `key` untouched when it gives false, so the caller must not read it then.
bool findKey(std::string_view name, Key& key) {
  for (const KeyName& k : kKeys) {
    if (sameNameIgnoringCase(name, k.name)) {
      key = k.key;
      return true;
    }
  }
  return false;
}

// Writes the warning for a refused request and gives false, so callers can return it.
bool refuse(TweenOp op, const GameObject& obj, std::string_view key, std::string_view problem) {
  Engine::current().log().warning(
      fmt::format("{} on {}: \"{}\" {}; request ignored", opName(op), obj.path(), key, problem));
  return false;
}

}  // namespace

TweenKind kindOf(TweenOp op) {
  switch (op) {
    case TweenOp::MoveTo:
      return TweenKind::Move;
    case TweenOp::RotateTo:
    case TweenOp::RotateBy:
      return TweenKind::Rotate;
    case TweenOp::ScaleTo:
      return TweenKind::Scale;
  }
  // Reached only by a value outside the enum, which counts as a move.
  return TweenKind::Move;
}

std::string_view opName(TweenOp op) {
  switch (op) {
    case TweenOp::MoveTo:
      return "moveTo";
    case TweenOp::RotateTo:
      return "rotateTo";
    case TweenOp::RotateBy:
      return "rotateBy";
    case TweenOp::ScaleTo:
      return "scaleTo";
  }
  return "tween";
}

bool readTweenRequest(TweenOp op, const TweenArgs& args, const GameObject& obj, TweenRequest& req,
                      std::string_view& unknownEase) {
  // Clears whatever an earlier read left, as a refused one may have filled some fields. The
  // callback targets then start as the tweened object, so naming only a method calls back there.
  req = TweenRequest{};
  req.op = op;
  req.onStartTarget = obj.id();
  req.onCompleteTarget = obj.id();
  unknownEase = {};
  for (const TweenArgs::Entry& e : args.entries()) {
    Key key;
    if (!findKey(e.key, key)) return refuse(op, obj, e.key, "is not a known key");
    const TweenValue& v = e.value;
    switch (key) {
      case Key::X:
      case Key::Y:
      case Key::Z:
      case Key::Time:
      case Key::Delay:
      case Key::Speed: {
        // Only a float alternative matches. TweenArgs::set stores ints and doubles as floats, so
        // -88 passes, while a flag is refused.
        const float* number = std::get_if<float>(&v);
        if (!number) return refuse(op, obj, e.key, "must be a number");
        const float n = *number;
        // Must come before the range checks: NaN would pass `n < 0`.
        if (!std::isfinite(n)) return refuse(op, obj, e.key, "must be a finite number");
        if (key == Key::X || key == Key::Y || key == Key::Z) {
          const int axis = key == Key::X ? 0 : key == Key::Y ? 1 : 2;
          // The bit records that the axis was named, which tells a requested 0 from an axis left
          // out. "z" is axis 2 and sets 1 << 2 = 4, kAxisZ.
          req.axes |= static_cast<std::uint8_t>(1u << axis);
          req.values[axis] = n;
        } else if (key == Key::Time) {
          // A time of 0 is accepted, unlike a speed of 0.
          if (n < 0) return refuse(op, obj, e.key, "must not be negative");
          req.time = n;
        } else if (key == Key::Delay) {
          if (n < 0) return refuse(op, obj, e.key, "must not be negative");
          req.delay = n;
        } else {
          // 0 in `speed` means none was given, so a given speed has to be above it.
          if (!(n > 0)) return refuse(op, obj, e.key, "must be above 0");
          req.speed = n;
        }
        break;
      }
      case Key::IsLocal: {
        const bool* flag = std::get_if<bool>(&v);
        if (!flag) return refuse(op, obj, e.key, "must be true or false");
        req.isLocal = *flag;
        break;
      }
      case Key::EaseType:
        if (const EaseType* type = std::get_if<EaseType>(&v)) {
          // The variant can hold any cast value, so the range is checked here before the ease is
          // kept.
          if (!isValidEase(*type)) return refuse(op, obj, e.key, "is not an ease");
          req.ease = *type;
          unknownEase = {};
        } else if (const std::string* name = std::get_if<std::string>(&v)) {
          const auto type = easeFromName(*name);
          // An unknown ease name does not refuse the request: the default ease is used and the
          // name goes back to the caller. That view points into the arguments, so it must be used
          // before they change or go away.
          req.ease = type.value_or(kDefaultEase);
          unknownEase = type ? std::string_view() : std::string_view(*name);
        } else {
          return refuse(op, obj, e.key, "must be an ease name or value");
        }
        break;
      case Key::LoopType:
        if (const LoopType* type = std::get_if<LoopType>(&v)) {
          if (static_cast<int>(*type) > static_cast<int>(LoopType::PingPong))
            return refuse(op, obj, e.key, "is not a loop type");
          req.loop = *type;
        } else if (const std::string* name = std::get_if<std::string>(&v)) {
          const auto type = loopFromName(*name);
          // Unlike an ease, an unknown loop name has no fallback and refuses the request.
          if (!type)
            return refuse(op, obj, e.key, fmt::format("names no loop type (\"{}\")", *name));
          req.loop = *type;
        } else {
          return refuse(op, obj, e.key, "must be a loop type name or value");
        }
        break;
      case Key::OnStart:
      case Key::OnComplete: {
        // Only the type is checked, not whether such a method exists. The stored view points into
        // the arguments' string, so a request that outlives them needs its own copy of the text.
        const std::string* name = std::get_if<std::string>(&v);
        if (!name) return refuse(op, obj, e.key, "must be a method name");
        (key == Key::OnStart ? req.onStart : req.onComplete) = *name;
        break;
      }
      case Key::OnStartTarget:
      case Key::OnCompleteTarget: {
        const ObjectRef* target = std::get_if<ObjectRef>(&v);
        if (!target) return refuse(op, obj, e.key, "must be an object");
        (key == Key::OnStartTarget ? req.onStartTarget : req.onCompleteTarget) = target->id();
        break;
      }
    }
  }
  // An empty argument list also passes, with no axis bits set and a time of 1 second.
  return true;
}

}  // namespace engine
