#pragma once
// A finger on the screen: where a press lands on the UI, and the pointer events and button
// press it gives. The `pointer` and `tap` commands and the window's mouse reach the game
// through the same calls.

#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

namespace play {

/// Sends one pointer event at screen pixel `at` to the pointer handlers of `element`, as the
/// `pointer` command does; returns how many took it.
int sendPointer(engine::GameObject& element, engine::EventTriggerType type, engine::Vec2 at);

/// One finger, pressed, dragged and lifted at screen pixels (origin bottom-left).
class Finger {
 public:
  explicit Finger(engine::Engine& engine) : engine_(engine) {}

  /// Goes down: the element under the point that takes pointers gets PointerDown and holds the
  /// finger; off the UI, an immediate-mode button under the point is pressed, or else the
  /// object the front screen camera sees there gets the press `click` gives.
  void down(engine::Vec2 at);
  /// Moves while down: the holding element gets Drag.
  void drag(engine::Vec2 at);
  /// Lifts: the holding element gets PointerUp; a button is pressed when the finger lifts
  /// inside it.
  void up(engine::Vec2 at);

 private:
  engine::GameObject* held() const;
  bool pressControlAt(engine::Vec2 at);
  void pressObjectAt(engine::Vec2 at);

  engine::Engine& engine_;
  engine::ObjectId held_{};
  bool down_ = false;
  std::vector<engine::RectTransform*> scratch_;  // the canvas order, kept between presses
};

}  // namespace play
