#pragma once
// Small components that exercise the screen controls and input in the demo and tests.

#include <string>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/ui/text.h"

namespace toys {

/// Buttons bound to it change a count, open links, pause the audio and write what happened into
/// a text; it also counts the frames the back key is held, its presses, and presses of the
/// touch-controls button "Fire".
class Tally : public engine::Component {
 public:
  engine::Ref<engine::Text> label;
  int count = 0;
  int backFrames = 0;
  int backPresses = 0;
  int firePresses = 0;

  void add(int n);
  void say(std::string words);
  void scale(float factor);
  void open(std::string address);
  void mute(int on);
  void update() override;
  void onPointerPress() override;
  static void describe(engine::TypeBuilder<Tally>& t);

 private:
  void show(const std::string& s);
};

/// Draws a labelled slider and a button with the immediate-mode controls, `passes` times a
/// frame as a layout and a repaint pass would, and shows the state in a text after drawing.
class GuiPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> readout;
  int passes = 2;
  float volume = 0.5f;
  int resets = 0;

  void onGUI() override;
  static void describe(engine::TypeBuilder<GuiPanel>& t);
};

/// Registers the components above.
void registerUiToys(engine::TypeRegistry& types);

}  // namespace toys
