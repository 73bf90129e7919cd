#pragma once
// The audio service: the global pause and the audio clock. No sound is output; what would
// sound is recorded on the timeline.

#include "platform/core/engine.h"

namespace engine {

class Audio : public Module {
 public:
  /// True while all audio is paused.
  bool paused() const { return paused_; }
  /// Pauses or resumes all audio; a change is recorded ("audio paused" / "audio playing").
  void setPaused(bool paused);
  /// Seconds of real time during which audio was not paused: the clock sources play by.
  double clock() const;

 private:
  bool paused_ = false;
  double pausedFor_ = 0;  // real seconds spent paused before the current pause
  double pausedAt_ = 0;   // real time the current pause began
};

/// The audio service of the running engine (added when missing).
Audio& audio();

}  // namespace engine
