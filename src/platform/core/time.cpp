/*
 * Advances the clocks and cuts scaled time into fixed physics steps. `beginFrame` fills the
 * accumulator that `takeFixedSteps` then spends.
 */
#include "platform/core/time.h"

#include <algorithm>

namespace engine {

void Time::setTimeScale(float scale) {
  scale = std::max(0.0f, scale);
  if (scale == timeScale_) return;
  timeScale_ = scale;
  if (scaleListener_) scaleListener_(scale);
}

void Time::beginFrame(float dt) {
  ++frame_;
  unscaledDelta_ = dt;
  delta_ = dt * timeScale_;
  gameTime_ += delta_;
  realTime_ += dt;
  fixedAccumulator_ += delta_;
  if (!smoothStarted_) {
    smoothDelta_ = delta_;
    smoothStarted_ = true;
  } else {
    // Moves a fifth of the way to the new delta: from 0.02 towards 0.03 gives 0.022.
    smoothDelta_ += (delta_ - smoothDelta_) * 0.2f;
  }
}

int Time::takeFixedSteps(int maxSteps) {
  // A tiny tolerance keeps 0.1 s at 60 fps worth exactly five steps.
  constexpr double kEpsilon = 1e-9;
  int steps = 0;
  // The remainder carries over: 0.05 s yields two steps and leaves about 0.01.
  while (fixedAccumulator_ + kEpsilon >= kFixedDelta && steps < maxSteps) {
    fixedAccumulator_ -= kFixedDelta;
    ++steps;
  }
  if (steps == maxSteps && fixedAccumulator_ >= kFixedDelta) fixedAccumulator_ = 0;  // drop backlog
  // The tolerance can grant a step marginally early, leaving a tiny negative rest.
  if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
  return steps;
}

}  // namespace engine
