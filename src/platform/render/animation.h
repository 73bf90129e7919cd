#pragma once
// An animation set: named clips with a length, a loop mode and a speed; play one, cross-fade to
// another, and ask which one plays.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/enum_field.h"

namespace engine {

/// What a clip does at its end: stop, start again, run backwards and forwards, or hold its end.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

template <>
struct EnumNames<WrapMode> {
  static constexpr const char* type = "wrap mode";
  static constexpr std::array<std::pair<WrapMode, const char*>, 4> items{{
      {WrapMode::Once, "once"},
      {WrapMode::Loop, "loop"},
      {WrapMode::PingPong, "pingPong"},
      {WrapMode::ClampForever, "clampForever"},
  }};
};

/// One clip of a set and how it plays now.
struct AnimationClip {
  std::string name;
  /// Seconds the clip lasts at speed 1.
  float length = 1;
  WrapMode wrapMode = WrapMode::Once;
  /// Playback speed factor.
  float speed = 1;

  /// Seconds played since it started (scaled by `speed`); keeps growing when it loops.
  float time = 0;
  /// Blend weight, 0 to 1.
  float weight = 0;
  /// True while the clip plays (also while it fades out).
  bool enabled = false;
  /// Weight the clip is fading to, and how fast (weight per second; 0: none).
  float targetWeight = 0;
  float fadeSpeed = 0;

  /// Where in the clip it is, 0 to `length`, after wrapping.
  float sampleTime() const;
};

class Animation : public Component {
 public:
  /// The platform's cross-fade length, seconds.
  static constexpr float kDefaultFade = 0.3f;

  /// The clips, in the set's order.
  std::vector<AnimationClip> clips;
  /// The clip played when the object wakes, if `playAutomatically`.
  std::string clip;
  /// Plays `clip` when the component is first enabled.
  bool playAutomatically = true;

  /// A clip by name, or null.
  AnimationClip* state(std::string_view name);
  /// A clip by name, or null.
  const AnimationClip* state(std::string_view name) const;
  /// Plays a clip from its start at full weight and stops the others; false when there is none.
  bool play(std::string_view name);
  /// Fades a clip in over `fadeLength` seconds while the others fade out; false when none.
  bool crossFade(std::string_view name, float fadeLength = kDefaultFade);
  /// Stops every clip.
  void stop();
  /// True while the clip plays.
  bool isPlaying(std::string_view name) const;
  /// The clip last played or faded to ("" before any).
  const std::string& currentClip() const { return current_; }
  /// Moves every playing clip on by `dt` scaled seconds.
  void advance(float dt);

  void onEnable() override;
  void onDisable() override;
  static void describe(TypeBuilder<Animation>& t);

 private:
  void playByName(std::string name) { play(name); }
  void crossFadeByName(std::string name) { crossFade(name); }
  std::string current_;
  bool autoPlayed_ = false;
};

/// Scenes write a clip as {"name", "length", "wrapMode", "speed"}; name required.
template <>
struct FieldTraits<AnimationClip> {
  static std::string name() { return "animation clip"; }
  static bool fromJson(AnimationClip& v, const nlohmann::json& j, RefResolver&, std::string& e);
  static Value toValue(const AnimationClip& v) { return v.name; }
  static std::string toText(const AnimationClip& v);
};

}  // namespace engine
