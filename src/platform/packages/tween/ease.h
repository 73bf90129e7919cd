#pragma once
// Easing curves: a tween's linear progress in [0, 1] to its eased progress.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// The curves a request may name; each family lists its in, out and in-out forms.
enum class EaseType : std::uint8_t {
  Linear,
  Spring,
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInQuart,
  EaseOutQuart,
  EaseInOutQuart,
  EaseInQuint,
  EaseOutQuint,
  EaseInOutQuint,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseInExpo,
  EaseOutExpo,
  EaseInOutExpo,
  EaseInCirc,
  EaseOutCirc,
  EaseInOutCirc,
  EaseInBounce,
  EaseOutBounce,
  EaseInOutBounce,
  EaseInBack,
  EaseOutBack,
  EaseInOutBack,
  EaseInElastic,
  EaseOutElastic,
  EaseInOutElastic,
};

/// Number of curves in EaseType.
inline constexpr int kEaseTypeCount = 32;

/// The curve used when a request names none, or names one that does not exist.
inline constexpr EaseType kDefaultEase = EaseType::EaseOutExpo;

/// Eased progress at `t`, clamped to [0, 1]; every curve gives exactly 0 at 0 and 1 at 1.
float ease(EaseType type, float t);

/// The curve a name stands for ("easeInQuad", "linear", any case), or nothing when unknown.
std::optional<EaseType> easeFromName(std::string_view name);

/// The name of a curve as requests spell it ("easeOutExpo").
std::string_view easeName(EaseType type);

/// True when `type` is one of the declared curves (not a stray cast value).
inline bool isValidEase(EaseType type) {
  return static_cast<int>(type) < kEaseTypeCount;
}

}  // namespace engine
