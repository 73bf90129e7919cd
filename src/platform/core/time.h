#pragma once
// Frame time, scaled and unscaled, and the fixed physics step.

#include <cstdint>
#include <functional>

namespace engine {

class Time {
 public:
  static constexpr float kFixedDelta = 0.02f;

  /// Scaled duration of this frame (the fixed step while a physics step runs).
  float deltaTime() const { return inFixedStep_ ? kFixedDelta : delta_; }
  /// Unscaled duration of this frame.
  float unscaledDeltaTime() const { return unscaledDelta_; }
  /// The physics step, 0.02 s of scaled time.
  float fixedDeltaTime() const { return kFixedDelta; }
  /// Smoothed scaled frame duration.
  float smoothDeltaTime() const { return smoothDelta_; }
  /// The global time scale; a change shows in the next frame's delta.
  float timeScale() const { return timeScale_; }
  /// Sets the global time scale (negative values become 0).
  void setTimeScale(float scale);
  /// Scaled seconds since start.
  double time() const { return gameTime_; }
  /// Unscaled seconds since start.
  double realtimeSinceStartup() const { return realTime_; }
  /// Frames begun since start; the first frame is 1.
  std::uint64_t frameCount() const { return frame_; }
  /// True while physics steps run.
  bool inFixedStep() const { return inFixedStep_; }

  /// Slack for "has a wait of `seconds` passed": times are sums of float frame times and the
  /// wait is a float, so both carry float rounding; far less than any frame.
  static double slack(double seconds) { return 1e-6 * (1.0 + seconds); }

  /// Observes time-scale changes (the timeline records them).
  void setScaleListener(std::function<void(float)> l) { scaleListener_ = std::move(l); }

  // Called by the engine.
  void beginFrame(float dt);
  int takeFixedSteps(int maxSteps);
  void setInFixedStep(bool b) { inFixedStep_ = b; }

 private:
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float smoothDelta_ = 0;
  float timeScale_ = 1;
  double gameTime_ = 0;
  double realTime_ = 0;
  double fixedAccumulator_ = 0;
  std::uint64_t frame_ = 0;
  bool inFixedStep_ = false;
  bool smoothStarted_ = false;
  std::function<void(float)> scaleListener_;
};

}  // namespace engine
