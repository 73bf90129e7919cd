/*
 * Plays named clips by keeping a time, a weight and an enabled flag for each. play() switches at
 * once; crossFade() only sets target weights and a fade speed, and advance() then moves times and
 * weights along and turns off clips that have ended or faded out. sampleTime() folds the running
 * time into the clip's length. The last part reads clips from JSON and prints them.
 */
#include "platform/render/animation.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/render/def_keys.h"
#include "platform/render/graphics.h"

namespace engine {

float AnimationClip::sampleTime() const {
  if (length <= 0) return 0;
  switch (wrapMode) {
    case WrapMode::Loop:
      // Negative times, which a negative speed can produce, sample the start. With length 2, time
      // 5 gives 1.
      return std::fmod(std::max(time, 0.0f), length);
    case WrapMode::PingPong: {
      // One cycle is there and back. With length 2, time 3 lies on the way back and gives 4 - 3 =
      // 1.
      const float t = std::fmod(std::max(time, 0.0f), 2 * length);
      return t <= length ? t : 2 * length - t;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      return std::clamp(time, 0.0f, length);
  }
  return 0;
}

// Names are not checked for duplicates here; the first match wins.
AnimationClip* Animation::state(std::string_view name) {
  for (AnimationClip& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

const AnimationClip* Animation::state(std::string_view name) const {
  for (const AnimationClip& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

bool Animation::play(std::string_view name) {
  AnimationClip* target = state(name);
  if (!target) {
    Engine::current().log().warning(
        fmt::format("{}: no animation clip \"{}\"", describeSelf(), name));
    return false;
  }
  for (AnimationClip& c : clips) {
    c.enabled = false;
    c.weight = c.targetWeight = 0;
    c.fadeSpeed = 0;
  }
  target->enabled = true;
  target->time = 0;
  target->weight = target->targetWeight = 1;
  current_ = target->name;
  return true;
}

bool Animation::crossFade(std::string_view name, float fadeLength) {
  AnimationClip* target = state(name);
  if (!target) {
    Engine::current().log().warning(
        fmt::format("{}: no animation clip \"{}\"", describeSelf(), name));
    return false;
  }
  // Weight per second: a fade of 0.5 s gives 2, so a step of 0.1 s moves a weight by 0.2. Zero
  // means no fade, and the weights jump to their targets in the loop below.
  const float speed = fadeLength > 0 ? 1 / fadeLength : 0;
  for (AnimationClip& c : clips) {
    c.targetWeight = &c == target ? 1.0f : 0.0f;
    c.fadeSpeed = speed;
    if (speed == 0) c.weight = c.targetWeight;
    if (&c != target && c.weight <= 0) c.enabled = false;
  }
  // A clip that is still running, perhaps fading out, keeps its time and weight, so fading back to
  // it does not restart it.
  if (!target->enabled) {
    target->enabled = true;
    target->time = 0;
  }
  current_ = target->name;
  return true;
}

// Rewinds every clip but leaves current_ naming the last one started.
void Animation::stop() {
  for (AnimationClip& c : clips) {
    c.enabled = false;
    c.weight = c.targetWeight = 0;
    c.time = 0;
  }
}

bool Animation::isPlaying(std::string_view name) const {
  const AnimationClip* c = state(name);
  // Also true for a clip that is still fading out.
  return c && c->enabled;
}

void Animation::advance(float dt) {
  for (AnimationClip& c : clips) {
    if (!c.enabled) continue;
    c.time += dt * c.speed;
    if (c.fadeSpeed > 0 && c.weight != c.targetWeight) {
      const float step = c.fadeSpeed * dt;
      // The clamp to the target keeps a long step from overshooting, and lets the weight reach
      // exactly 0 for the check below.
      c.weight = c.weight < c.targetWeight ? std::min(c.targetWeight, c.weight + step)
                                           : std::max(c.targetWeight, c.weight - step);
    }
    // Only Once clips end by themselves; ClampForever stays enabled and keeps sampling its last
    // moment.
    const bool ended = c.wrapMode == WrapMode::Once && c.length >= 0 && c.time >= c.length;
    if (ended || (c.targetWeight == 0 && c.weight <= 0)) {
      c.enabled = false;
      c.weight = 0;
      if (ended) c.time = 0;
    }
  }
}

void Animation::onEnable() {
  graphics().enlist(*this);
  if (!autoPlayed_ && playAutomatically && !clip.empty()) {
    // Set before playing, so automatic play is tried once: enabling again does not restart the
    // clip, nor retry a name that was not found.
    autoPlayed_ = true;
    play(clip);
  }
}

void Animation::onDisable() {
  // Clip states stay as they are, so a playing clip is still enabled when the component comes
  // back.
  graphics().delist(*this);
}

void Animation::describe(TypeBuilder<Animation>& t) {
  t.name("Animation")
      .field("clips", &Animation::clips)
      .field("clip", &Animation::clip)
      .field("playAutomatically", &Animation::playAutomatically)
      .state("current", &Animation::current_)
      .method("play", &Animation::playByName)
      .method("crossFade", &Animation::crossFadeByName)
      .method("stop", &Animation::stop);
}

bool FieldTraits<AnimationClip>::fromJson(AnimationClip& v, const nlohmann::json& j, RefResolver& r,
                                          std::string& e) {
  if (!j.is_object()) {
    e = "a clip is {\"name\", \"length\", \"wrapMode\", \"speed\"}";
    return false;
  }
  if (!onlyKeys(j, {"name", "length", "wrapMode", "speed"}, e)) return false;
  AnimationClip c;
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
    e = "name: every clip needs a name";
    return false;
  }
  c.name = j["name"].get<std::string>();
  // Missing keys keep the clip's defaults; a parse error gets the key's name in front.
  for (auto [key, out] : {std::pair{"length", &c.length}, std::pair{"speed", &c.speed}}) {
    if (!j.contains(key)) continue;
    if (!FieldTraits<float>::fromJson(*out, j[key], r, e)) {
      e = std::string(key) + ": " + e;
      return false;
    }
  }
  if (c.length < 0) {
    e = "length: expected 0 or more seconds";
    return false;
  }
  if (j.contains("wrapMode") && !FieldTraits<WrapMode>::fromJson(c.wrapMode, j["wrapMode"], r, e)) {
    e = "wrapMode: " + e;
    return false;
  }
  // Assigned only once everything has parsed, so a failure leaves the old clip whole. Success
  // replaces its playback state too.
  v = c;
  return true;
}

std::string FieldTraits<AnimationClip>::toText(const AnimationClip& v) {
  return fmt::format("{{{} {:g} s {} speed {:g}{}}}", v.name, v.length, enumName(v.wrapMode),
                     v.speed, v.enabled ? fmt::format(" playing at {:g}", v.time) : "");
}

}  // namespace engine
