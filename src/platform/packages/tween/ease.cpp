/*
 * Maps linear progress to eased progress with one formula per curve, and converts curves to and
 * from their request names. ease answers both ends itself, so the formulas run only for t strictly
 * between 0 and 1. The power curves share three helpers and the bounce curves share one, with in
 * and in-out forms built by mirroring and halving.
 */
#include "platform/packages/tween/ease.h"

#include <array>
#include <cmath>

#include "platform/packages/tween/detail/name_match.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// The order must match EaseType, because easeFromName casts the index to the enum and easeName
// indexes with the enum. A missing entry would still compile and leave an empty name at the end.
constexpr std::array<std::string_view, kEaseTypeCount> kNames = {
    "linear",          "spring",           "easeInQuad",     "easeOutQuad",    "easeInOutQuad",
    "easeInCubic",     "easeOutCubic",     "easeInOutCubic", "easeInQuart",    "easeOutQuart",
    "easeInOutQuart",  "easeInQuint",      "easeOutQuint",   "easeInOutQuint", "easeInSine",
    "easeOutSine",     "easeInOutSine",    "easeInExpo",     "easeOutExpo",    "easeInOutExpo",
    "easeInCirc",      "easeOutCirc",      "easeInOutCirc",  "easeInBounce",   "easeOutBounce",
    "easeInOutBounce", "easeInBack",       "easeOutBack",    "easeInOutBack",  "easeInElastic",
    "easeOutElastic",  "easeInOutElastic",
};

float powIn(float t, int n) {
  float r = t;
  for (int i = 1; i < n; ++i) r *= t;
  return r;
}
// The in curve turned about the centre: t = 0.25 with n = 2 gives 1 - 0.75 * 0.75 = 0.4375.
float powOut(float t, int n) {
  return 1 - powIn(1 - t, n);
}
// Two half-size curves that meet at 0.5: with n = 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
float powInOut(float t, int n) {
  return t < 0.5f ? 0.5f * powIn(2 * t, n) : 1 - 0.5f * powIn(2 - 2 * t, n);
}

// Four parabolas of equal steepness. As n equals d * d, neighbouring arcs meet at 1: at t = 1 / d
// the second gives 0.25 + 0.75. The added constants are the low points of the later arcs.
float bounceOut(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

}  // namespace

float ease(EaseType type, float t) {
  // NaN fails both tests and lands at the start.
  if (!(t > 0)) return 0;
  // Needed for an exact end: the EaseOutExpo formula would give 1 - 2^-10, about 0.999, at t = 1.
  if (t >= 1) return 1;
  switch (type) {
    case EaseType::Linear:
      return t;
    case EaseType::Spring:
      // A damped oscillation that settles on the target: overshoots, then rings out.
      return 1 - std::cos(4.5f * kPi * t) * std::exp(-6 * t);
    case EaseType::EaseInQuad:
      return powIn(t, 2);
    case EaseType::EaseOutQuad:
      return powOut(t, 2);
    case EaseType::EaseInOutQuad:
      return powInOut(t, 2);
    case EaseType::EaseInCubic:
      return powIn(t, 3);
    case EaseType::EaseOutCubic:
      return powOut(t, 3);
    case EaseType::EaseInOutCubic:
      return powInOut(t, 3);
    case EaseType::EaseInQuart:
      return powIn(t, 4);
    case EaseType::EaseOutQuart:
      return powOut(t, 4);
    case EaseType::EaseInOutQuart:
      return powInOut(t, 4);
    case EaseType::EaseInQuint:
      return powIn(t, 5);
    case EaseType::EaseOutQuint:
      return powOut(t, 5);
    case EaseType::EaseInOutQuint:
      return powInOut(t, 5);
    case EaseType::EaseInSine:
      return 1 - std::cos(t * kPi / 2);
    case EaseType::EaseOutSine:
      return std::sin(t * kPi / 2);
    case EaseType::EaseInOutSine:
      return 0.5f * (1 - std::cos(kPi * t));
    case EaseType::EaseInExpo:
      return std::exp2(10 * t - 10);
    case EaseType::EaseOutExpo:
      return 1 - std::exp2(-10 * t);
    case EaseType::EaseInOutExpo:
      return t < 0.5f ? 0.5f * std::exp2(20 * t - 10) : 1 - 0.5f * std::exp2(10 - 20 * t);
    case EaseType::EaseInCirc:
      return 1 - std::sqrt(1 - t * t);
    case EaseType::EaseOutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case EaseType::EaseInOutCirc:
      // Switching halves at 0.5 keeps the value under each root from going negative.
      return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t))
                      : 0.5f * (1 + std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)));
    case EaseType::EaseInBounce:
      // The in form is the out form run backwards: 1 - f(1 - t).
      return 1 - bounceOut(1 - t);
    case EaseType::EaseOutBounce:
      return bounceOut(t);
    case EaseType::EaseInOutBounce:
      return t < 0.5f ? 0.5f * (1 - bounceOut(1 - 2 * t)) : 0.5f * (1 + bounceOut(2 * t - 1));
    case EaseType::EaseInBack:
      // Dips below 0 before rising: t = 0.5 gives about -0.088. Users of the result must accept
      // values outside [0, 1].
      return (kBack + 1) * t * t * t - kBack * t * t;
    case EaseType::EaseOutBack: {
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case EaseType::EaseInOutBack: {
      if (t < 0.5f) {
        const float u = 2 * t;
        // The first half also dips: t = 0.25 makes u = 0.5 and gives about -0.1.
        return 0.5f * u * u * ((kBackInOut + 1) * u - kBackInOut);
      }
      const float u = 2 * t - 2;
      return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
    }
    case EaseType::EaseInElastic:
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElastic);
    case EaseType::EaseOutElastic:
      // The sine repeats every 0.3 of t while the power of two shrinks it, so the curve swings
      // around 1 with fading height.
      return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElastic) + 1;
    case EaseType::EaseInOutElastic: {
      const float s = std::sin((20 * t - 11.125f) * kElasticInOut);
      return t < 0.5f ? -0.5f * std::exp2(20 * t - 10) * s : 0.5f * std::exp2(10 - 20 * t) * s + 1;
    }
  }
  // Reached only by a value outside the enum, which then acts as linear.
  return t;
}

std::optional<EaseType> easeFromName(std::string_view name) {
  for (int i = 0; i < kEaseTypeCount; ++i)
    if (sameNameIgnoringCase(name, kNames[static_cast<std::size_t>(i)]))
      return static_cast<EaseType>(i);
  return std::nullopt;
}

std::string_view easeName(EaseType type) {
  // The check keeps a stray cast value from indexing past the table.
  return isValidEase(type) ? kNames[static_cast<std::size_t>(type)] : std::string_view("?");
}

}  // namespace engine
