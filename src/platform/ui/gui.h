#pragma once
// Immediate-mode screen controls drawn from `onGUI`, and the pass that feeds them the
// scripted presses and slider moves of the frame.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"

namespace engine::gui {

/// A control's rectangle in screen pixels from the top-left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

/// Draws a text label.
void label(const Rect& rect, std::string_view text);
/// Draws a button; true once for each scripted press of a button with this text.
bool button(const Rect& rect, std::string_view text);
/// Draws a horizontal slider showing `value`; returns the value it shows after this frame's
/// input, within min and max.
float horizontalSlider(const Rect& rect, float value, float min, float max);

enum class ControlKind { Label, Button, Slider };

/// One control drawn in a pass.
struct DrawnControl {
  ControlKind kind = ControlKind::Label;
  Rect rect;
  std::string text;  // the label or button text; for a slider, the label drawn before it
  float value = 0;   // a slider's value after input
  float min = 0;     // a slider's range as drawn
  float max = 1;
};

/// Runs the control pass: scripted input goes to the controls drawn in the next pass; a press
/// or move that no control took by the end of that pass is logged and dropped.
class GuiModule : public Module {
 public:
  /// Presses the button labelled `text` in the next pass.
  void pressButton(std::string text);
  /// Moves the slider labelled `labelOrIndex` (the label drawn before it, or its 0-based
  /// order in the pass) to `value` in the next pass.
  void moveSlider(std::string labelOrIndex, float value);
  /// The controls drawn in the latest pass, in drawing order.
  const std::vector<DrawnControl>& drawn() const { return drawn_; }
  /// Number of controls drawn in the latest pass (entries of `drawn` past it are stale).
  std::size_t drawnCount() const { return drawnCount_; }
  /// True while the control pass runs.
  bool inPass() const { return inPass_; }

  /// Hands the pass the input scripted before it.
  void beginControlPass();
  /// Logs and drops the input no control took.
  void endControlPass();
  /// Runs around the components' control pass in phase 9.
  void joinFrame(FrameHooks& frame) override;

  // Called by the controls.
  void addLabel(const Rect& rect, std::string_view text);
  bool takePress(const Rect& rect, std::string_view text);
  float takeSlider(const Rect& rect, float value, float min, float max);

 private:
  struct Press {
    std::string text;
    bool taken = false;
  };
  struct Move {
    std::string labelOrIndex;
    float value = 0;
    bool taken = false;
  };
  DrawnControl& record(ControlKind kind, const Rect& rect, std::string_view text, float value,
                       float min = 0, float max = 1);

  std::vector<Press> queuedPresses_, presses_;
  std::vector<Move> queuedMoves_, moves_;
  std::vector<DrawnControl> drawn_;
  std::size_t drawnCount_ = 0;
  std::string lastLabel_;
  int sliderIndex_ = 0;
  bool inPass_ = false;
};

/// The control pass of the running engine, or null when the UI is not installed.
GuiModule* controlPass();

}  // namespace engine::gui
