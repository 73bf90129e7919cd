/*
 * Keeps an audio clock by subtracting paused real time from the engine's real time: while paused,
 * the clock stays where the pause began, and resuming adds the length of that pause to the total.
 */
#include "platform/audio/audio.h"

namespace engine {

void Audio::setPaused(bool paused) {
  if (paused == paused_) return;
  Engine& e = Engine::current();
  const double now = e.time().realtimeSinceStartup();
  if (paused)
    pausedAt_ = now;
  else
    pausedFor_ += now - pausedAt_;
  paused_ = paused;
  e.timeline().record("audio", paused ? "paused" : "playing");
}

double Audio::clock() const {
  const double now = Engine::current().time().realtimeSinceStartup();
  return (paused_ ? pausedAt_ : now) - pausedFor_;
}

Audio& audio() {
  Engine& e = Engine::current();
  if (Audio* a = e.module<Audio>()) return *a;
  return e.addModule(std::make_unique<Audio>());
}

}  // namespace engine
