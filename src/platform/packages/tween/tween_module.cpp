/*
 * Keeps a list of tweens, advances it once a frame and writes the eased values to the objects'
 * transforms. A tween waits out its delay, takes its starting pose in begin, runs through
 * applyTween and reaches endPass at the end of each pass. tweens_ and requests_ are parallel, so
 * they grow and shrink together. Ended tweens are only marked, and compact removes them once no
 * loop is walking the list, which keeps indices valid while callbacks add or stop tweens. live_
 * counts unfinished tweens per object and must change with each of them.
 */
#include "platform/packages/tween/tween_module.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/engine.h"

namespace engine {

namespace {

// Float sums of frame times land a hair short of round durations and delays; the shortfall
// grows with the length, and stays far below any frame.
double slack(double seconds) {
  // For 2 seconds this gives 3e-6, so 1.999998 already counts as reached.
  return 1e-6 * (1.0 + seconds);
}

// The signed turn from `from` to `to` degrees the shorter way, in (-180, 180].
float shorterTurn(float from, float to) {
  // fmod keeps the sign of its first argument, so d is within (-360, 360) and one correction is
  // enough. From 350 to 10 the difference is -340, which becomes a turn of 20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

float mix(float a, float b, float e) {
  // Exact at both ends, unlike a + (b - a) * e.
  return a * (1 - e) + b * e;
}

void applyTween(const TweenState& tw, GameObject& obj, float t) {
  // A reversed pass feeds the same ease backwards, so it retraces the forward path exactly.
  const float e = ease(tw.ease, tw.reverse ? 1 - t : t);
  Transform& tr = obj.transform();
  switch (tw.op) {
    case TweenOp::MoveTo:
    case TweenOp::ScaleTo: {
      // A root's world position is its local one: skip the parent-space round trip.
      const bool world = tw.op == TweenOp::MoveTo && !tw.isLocal && tr.parent() != nullptr;
      Vec3 v;
      if (tw.axes == (kAxisX | kAxisY | kAxisZ)) {
        v = tw.from * (1 - e) + tw.to * e;
      } else {
        // With only some axes tweened, the others are read afresh each frame, so whatever else
        // moves them meanwhile is kept.
        v = tw.op == TweenOp::ScaleTo ? tr.localScale()
            : world                   ? tr.position()
                                      : tr.localPosition();
        for (int a = 0; a < 3; ++a)
          if (tw.axes & (1u << a)) v[a] = mix(tw.from[a], tw.to[a], e);
      }
      if (tw.op == TweenOp::ScaleTo)
        tr.setLocalScale(v);
      else if (world)
        tr.setPosition(v);
      else
        tr.setLocalPosition(v);
      break;
    }
    case TweenOp::RotateTo: {
      // For RotateTo, `to` holds the signed turn worked out in begin, not the target angles. From
      // 350 with a turn of 20, e = 0.5 gives 360.
      const Quat q = quatFromEuler(tw.from + tw.to * e);
      if (tw.isLocal)
        tr.setLocalRotation(q);
      else
        tr.setRotation(q);
      break;
    }
    case TweenOp::RotateBy:
      // The turn is applied to the starting rotation, not to the current one, so rounding does not
      // build up over frames. Scaling the angles before making the quaternion lets turns beyond
      // 360 degrees play in full.
      tr.setLocalRotation(tw.startRotation * quatFromEuler(tw.to * e));
      break;
  }
}

}  // namespace

TweenModule::TweenModule(Engine& engine) : engine_(engine) {}

std::size_t TweenModule::countOf(const GameObject& obj) const {
  auto it = live_.find(obj.id());
  return it == live_.end() ? 0 : it->second;
}

TweenStatus TweenModule::request(GameObject& obj, TweenOp op, const TweenArgs& args) {
  TweenRequest req;
  std::string_view unknownEase;
  if (!readTweenRequest(op, args, obj, req, unknownEase)) return TweenStatus::Refused;
  // Tested before anything is stored or logged, so a repeated request leaves the module unchanged.
  if (isDuplicate(obj.id(), req)) return TweenStatus::Duplicate;
  if (!unknownEase.empty() && reportedEases_.find(unknownEase) == reportedEases_.end()) {
    // Once per name: components re-issue the same request every frame.
    reportedEases_.emplace(unknownEase);
    engine_.log().warning(fmt::format("{} on {}: easetype \"{}\" is not an ease; using {}",
                                      opName(op), obj.path(), unknownEase, easeName(kDefaultEase)));
  }
  // Swaps the names for views into names_, so the stored request does not depend on how long the
  // caller's strings live.
  req.onStart = intern(req.onStart);
  req.onComplete = intern(req.onComplete);
  Tween tw;
  tw.object = obj.id();
  // advanceTweens skips a tween stamped with the current frame, so it makes no difference whether
  // the request came before or after that frame's advance.
  tw.requestFrame = engine_.time().frameCount();
  tw.delay = req.delay;
  tw.op = req.op;
  tw.axes = req.axes;
  tw.isLocal = req.isLocal;
  tw.ease = req.ease;
  tw.loop = req.loop;
  tweens_.push_back(tw);
  requests_.push_back(req);
  ++live_[obj.id()];
  return TweenStatus::Queued;
}

bool TweenModule::isDuplicate(ObjectId obj, const TweenRequest& req) const {
  if (live_.find(obj) == live_.end()) return false;
  const TweenKind kind = kindOf(req.op);
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    const Tween& tw = tweens_[i];
    // A tween marked Done but not yet removed does not count, so its own completion callback can
    // ask for the same tween again.
    if (tw.phase != Phase::Done && tw.object == obj && kindOf(tw.op) == kind && requests_[i] == req)
      return true;
  }
  return false;
}

std::string_view TweenModule::intern(std::string_view name) {
  if (name.empty()) return {};
  auto it = names_.find(name);
  if (it == names_.end()) it = names_.emplace(name).first;
  return *it;
}

void TweenModule::stop(const GameObject& obj) {
  if (live_.find(obj.id()) == live_.end()) return;
  for (std::size_t i = 0; i < tweens_.size(); ++i)
    if (tweens_[i].object == obj.id()) finish(i);
  // While advanceTweens is looping, removal would shift entries under its index; it compacts by
  // itself when the loop ends.
  if (!advancing_) compact();
}

void TweenModule::finish(std::size_t i) {
  Tween& tw = tweens_[i];
  // stop can meet entries that are already marked; returning here counts each tween only once in
  // doneCount_ and live_.
  if (tw.phase == Phase::Done) return;
  tw.phase = Phase::Done;
  ++doneCount_;
  auto it = live_.find(tw.object);
  // Erasing at zero lets isDuplicate and stop take a missing entry to mean that the object has no
  // tweens.
  if (it != live_.end() && --it->second == 0) live_.erase(it);
}

// Closes the gaps in both lists alike and keeps their order: with entry 1 of four done, entries 2
// and 3 move to 1 and 2.
void TweenModule::compact() {
  if (doneCount_ == 0) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    if (tweens_[i].phase == Phase::Done) continue;
    if (kept != i) {
      tweens_[kept] = tweens_[i];
      requests_[kept] = requests_[i];
    }
    ++kept;
  }
  tweens_.resize(kept);
  requests_.resize(kept);
  doneCount_ = 0;
}

void TweenModule::joinFrame(FrameHooks& frame) {
  frame.add(FramePhase::Animate, ModuleOrder::Tween,
            [this] { advanceTweens(engine_.time().deltaTime()); });
}

void TweenModule::advanceTweens(float dt) {
  // Time scale 0 freezes everything, delays included.
  if (!(dt > 0) || tweens_.empty()) return;
  const std::uint64_t frame = engine_.time().frameCount();
  World& world = engine_.world();
  advancing_ = true;
  // Callbacks may add tweens (they wait for the next frame) or end some (marked, removed after).
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // This reference may dangle after begin, whose callback can grow tweens_; the code below
    // indexes the list again.
    Tween& tw = tweens_[i];
    if (tw.phase == Phase::Done || tw.requestFrame == frame) continue;
    GameObject* obj = world.get(tw.object);
    if (!obj) {
      finish(i);
      continue;
    }
    // An inactive object's tweens stand still until it is shown again.
    if (!obj->activeInHierarchy()) continue;
    double delta = dt;
    if (tw.phase == Phase::Waiting) {
      tw.waited += dt;
      if (tw.waited + slack(tw.delay) < tw.delay) continue;
      // Only the time beyond the delay counts as running: a delay of 0.25 reached at 0.26 starts
      // with 0.01. The max covers a start that slack allowed slightly early.
      delta = std::max(0.0, tw.waited - tw.delay);
      if (!begin(i, *obj)) continue;
      // The start callback may have destroyed or hidden the object, so it is looked up again.
      obj = world.get(tweens_[i].object);
      if (!obj || !obj->activeInHierarchy()) continue;
    }
    Tween& running = tweens_[i];
    running.elapsed += delta;
    if (running.duration > 0 && running.elapsed + slack(running.duration) < running.duration)
      applyTween(running, *obj, static_cast<float>(running.elapsed / running.duration));
    else
      endPass(i, *obj);
  }
  advancing_ = false;
  compact();
}

// Fixes the start values, end values and duration, then calls onStart. They are read now and not
// at the request, so the tween sets out from where the object stands after the delay. Returns
// false when the callback ended this tween.
bool TweenModule::begin(std::size_t i, GameObject& obj) {
  {
    Tween& tw = tweens_[i];
    const TweenKind kind = kindOf(tw.op);
    auto count = live_.find(tw.object);
    if (count != live_.end() && count->second > 1) {
      for (std::size_t j = 0; j < tweens_.size(); ++j) {
        const Tween& other = tweens_[j];
        // A starting tween replaces a running one of the same kind on the object, without its
        // completion callback. Those still waiting are left alone.
        if (j != i && other.phase == Phase::Running && other.object == tw.object &&
            kindOf(other.op) == kind)
          finish(j);
      }
    }
    const TweenRequest& s = requests_[i];
    Transform& t = obj.transform();
    Vec3 covered{0, 0, 0};
    switch (s.op) {
      case TweenOp::MoveTo:
      case TweenOp::ScaleTo:
        tw.from = s.op == TweenOp::ScaleTo ? t.localScale()
                  : s.isLocal              ? t.localPosition()
                                           : t.position();
        // Axes that are not tweened start and end alike, so they add nothing to the distance
        // covered.
        tw.to = tw.from;
        for (int a = 0; a < 3; ++a)
          if (s.axes & (1u << a)) tw.to[a] = s.values[a];
        covered = tw.to - tw.from;
        break;
      case TweenOp::RotateTo:
        tw.from = s.isLocal ? t.localEulerAngles() : t.eulerAngles();
        tw.to = Vec3(0, 0, 0);
        for (int a = 0; a < 3; ++a)
          if (s.axes & (1u << a)) tw.to[a] = shorterTurn(tw.from[a], s.values[a]);
        covered = tw.to;
        break;
      case TweenOp::RotateBy:
        tw.startRotation = t.localRotation();
        tw.to = Vec3(0, 0, 0);
        // Values are in full turns: 0.25 becomes 90 degrees.
        for (int a = 0; a < 3; ++a)
          if (s.axes & (1u << a)) tw.to[a] = 360.0f * s.values[a];
        covered = tw.to;
        break;
    }
    // A positive speed takes precedence over the time: 10 units at speed 4 last 2.5 seconds. For
    // rotations the length is in degrees.
    tw.duration = s.speed > 0 ? glm::length(covered) / s.speed : s.time;
    // An infinite or NaN duration becomes 0, which ends the tween on its first advance.
    if (!std::isfinite(tw.duration)) tw.duration = 0;
    tw.elapsed = 0;
    tw.phase = Phase::Running;
  }
  const TweenRequest& s = requests_[i];
  if (!s.onStart.empty()) callBack(s.onStart, s.onStartTarget);
  return tweens_[i].phase == Phase::Running;
}

void TweenModule::endPass(std::size_t i, GameObject& obj) {
  // Nothing to cover ends the tween whatever its loop type, so a looping tween of no length
  // never calls back more than once.
  Tween& tw = tweens_[i];
  if (tw.loop == LoopType::None || !(tw.duration > 0)) {
    applyTween(tw, obj, 1);
    // Marked before the callback, so code called from there no longer finds this tween live.
    finish(i);
  } else {
    // Time past the end carries into the next pass: 0.52 elapsed of 0.5 goes on from 0.02.
    tw.elapsed = std::fmod(tw.elapsed, static_cast<double>(tw.duration));
    if (tw.loop == LoopType::PingPong) tw.reverse = !tw.reverse;
    applyTween(tw, obj, static_cast<float>(tw.elapsed / tw.duration));
  }
  const TweenRequest& s = requests_[i];
  if (!s.onComplete.empty()) callBack(s.onComplete, s.onCompleteTarget);
}

void TweenModule::callBack(std::string_view method, ObjectId target) {
  // Interned names outlive the call even if the callback adds tweens; a missing object or
  // method is passed over.
  if (GameObject* obj = engine_.world().get(target)) obj->sendMessage(method);
}

}  // namespace engine
