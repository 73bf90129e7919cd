/*
 * Applies queued button changes once per sample, carrying surplus ones over.
 */
#include "platform/input/button_states.h"

namespace engine {

void ButtonStates::sample() {
  for (std::size_t id : touched_) states_[id].down = states_[id].up = states_[id].changed = false;
  touched_.clear();
  carry_.clear();
  for (const Change& c : pending_) {
    if (c.id >= states_.size()) continue;
    State& s = states_[c.id];
    if (s.changed) {
      // Press, release in one batch: the press applies now, the release next sample.
      carry_.push_back(c);
      continue;
    }
    // Repeating the current state raises no edge.
    if (s.held == c.held) continue;
    s.held = c.held;
    s.down = c.held;
    s.up = !c.held;
    s.changed = true;
    touched_.push_back(c.id);
  }
  pending_.swap(carry_);
}

}  // namespace engine
