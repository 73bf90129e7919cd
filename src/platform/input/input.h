#pragma once
// Keys, the desktop input axes and the mouse cursor, sampled once per frame.

#include <array>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/input/button_states.h"

namespace engine {

/// Key names, case-insensitive: "back" (also "escape"), "space", "return", "tab", "backspace",
/// "leftshift", "rightshift", "leftcontrol", "rightcontrol", "leftalt", "rightalt", "up",
/// "down", "left", "right", letters "a" to "z" and digits "0" to "9".
/// Axes: "Horizontal" and "Vertical" (arrow keys and a/d, w/s unless a script sets them),
/// "Mouse X", "Mouse Y", "Mouse ScrollWheel" (also "Mouse Scroll Wheel").
class Input : public Module {
 public:
  Input();

  /// Held in this frame.
  [[nodiscard]] bool getKey(std::string_view name) const;
  /// Went down in this frame.
  [[nodiscard]] bool getKeyDown(std::string_view name) const;
  /// Went up in this frame.
  [[nodiscard]] bool getKeyUp(std::string_view name) const;
  /// An axis with smoothing (keys ease in and out); 0 for an unknown name.
  [[nodiscard]] float getAxis(std::string_view name) const;
  /// An axis without smoothing; 0 for an unknown name.
  [[nodiscard]] float getAxisRaw(std::string_view name) const;
  /// Shows or hides the mouse cursor.
  void setCursorVisible(bool visible);
  /// True while the mouse cursor shows.
  bool cursorVisible() const { return cursorVisible_; }

  /// True for a key name this input knows.
  [[nodiscard]] static bool isKeyName(std::string_view name);
  /// True for a desktop axis name.
  [[nodiscard]] static bool isAxisName(std::string_view name);
  /// Holds or releases a key from the next frame on; false for an unknown name.
  bool setKey(std::string_view name, bool held);
  /// Sets a desktop axis from the next frame on (0 hands Horizontal and Vertical back to the
  /// keys); false for an unknown name.
  bool setAxis(std::string_view name, float value);

  /// Phase 2: this frame's keys and axes.
  void sampleInput();
  void joinFrame(FrameHooks& frame) override;

 private:
  enum Axis { kHorizontal, kVertical, kMouseX, kMouseY, kScroll, kAxisCount };
  static int keyId(std::string_view name);
  static int axisId(std::string_view name);
  float keyAxis(int axis) const;

  ButtonStates keys_;
  std::array<float, kAxisCount> scripted_{};
  std::array<float, kAxisCount> pendingAxes_{};
  std::array<float, kAxisCount> smoothed_{};
  bool cursorVisible_ = true;
};

/// The input of the running engine (added when missing).
Input& input();

}  // namespace engine
