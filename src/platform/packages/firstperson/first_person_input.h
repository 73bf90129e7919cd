#pragma once
// What the first-person player reads from the game's input each frame.

namespace engine {

/// One frame of first-person input. Presses are true in the frame they happen; the weapon
/// requests are levels that the player acts on once when they rise.
struct FirstPersonInputState {
  float moveX = 0;  ///< strafe, -1 left to 1 right (may exceed 1 when sources add up)
  float moveY = 0;  ///< walk, -1 back to 1 forward
  float lookX = 0;  ///< yaw this frame, in look units (degrees after the player's sensitivity)
  float lookY = 0;  ///< pitch this frame, positive looks up
  bool fireHold = false;
  bool firePress = false;
  bool zoomHold = false;
  bool reloadPress = false;
  bool selectNextPress = false;  ///< next-weapon request, raised until withdrawn
  bool selectPrevPress = false;  ///< previous-weapon request, raised until withdrawn
  bool jumpPress = false;
  bool crouchHold = false;
};

/// Implemented by the game's input bridge, a component on the player's object. Not a
/// component itself: the player finds it on its object by cross-casting.
class FirstPersonInput {
 public:
  virtual ~FirstPersonInput() = default;
  /// This frame's input.
  virtual FirstPersonInputState readInput() const = 0;
};

}  // namespace engine
