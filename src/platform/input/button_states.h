#pragma once
// Held, pressed-this-frame and released-this-frame states of a set of buttons, sampled once
// per frame from the changes asked for since the previous sample.

#include <cstddef>
#include <vector>

namespace engine {

class ButtonStates {
 public:
  /// Makes room for buttons 0 to n - 1.
  void resize(std::size_t n) { states_.resize(n); }
  /// Number of buttons.
  std::size_t size() const { return states_.size(); }

  /// Asks for a button to be held or released from the next sample on.
  void set(std::size_t id, bool held) { pending_.push_back({id, held}); }
  /// Takes the changes asked for: at most one per button and sample, so a press and release
  /// asked for between two frames still shows one frame held.
  void sample();

  /// Held in this frame.
  bool held(std::size_t id) const { return id < states_.size() && states_[id].held; }
  /// Went down in this frame.
  bool down(std::size_t id) const { return id < states_.size() && states_[id].down; }
  /// Went up in this frame.
  bool up(std::size_t id) const { return id < states_.size() && states_[id].up; }

 private:
  struct State {
    bool held = false;
    bool down = false;
    bool up = false;
    bool changed = false;  // took a change in the current sample
  };
  struct Change {
    std::size_t id;
    bool held;
  };
  std::vector<State> states_;
  std::vector<Change> pending_, carry_;
  std::vector<std::size_t> touched_;  // buttons whose down or up flag is set
};

}  // namespace engine
