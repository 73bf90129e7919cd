/*
 * Turns button calls, key presses and immediate-mode controls into counters and readable text, so
 * a test can check either. Tally sends its messages through show(), which writes to an optional
 * label, and polls the inputs each frame. GuiPanel keeps its slider value between frames, feeds it
 * through each drawing pass and writes the result out after the last.
 */
#include "toys/ui_toys.h"

#include <fmt/format.h>

#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/packages/touchcontrols/touch_controls.h"
#include "platform/ui/gui.h"

namespace toys {

void Tally::show(const std::string& s) {
  // Without a label the message is dropped, but the callers' counters still change.
  if (engine::Text* t = label.get()) t->text = s;
}

void Tally::add(int n) {
  count += n;
  show(fmt::format("count {}", count));
}

void Tally::say(std::string words) {
  show(words);
}

void Tally::scale(float factor) {
  // The g format drops trailing zeros, so 2.0 reads "scale 2" and 1.5 reads "scale 1.5".
  show(fmt::format("scale {:g}", factor));
}

void Tally::open(std::string address) {
  engine::openUrl(address);
}

void Tally::mute(int on) {
  // Any non-zero value pauses and 0 resumes.
  engine::audio().setPaused(on != 0);
}

void Tally::onPointerPress() {
  show("clicked");
}

void Tally::update() {
  if (engine::touchControls().getButtonDown("Fire")) ++firePresses;
  engine::Input& in = engine::input();
  // A key held for five frames adds five here but one press below, since getKeyDown answers only
  // on the frame the key goes down.
  if (in.getKey("back")) ++backFrames;
  if (in.getKeyDown("back")) {
    ++backPresses;
    show(fmt::format("back {}", backPresses));
  }
}

void Tally::describe(engine::TypeBuilder<Tally>& t) {
  t.name("Tally")
      .field("label", &Tally::label)
      .state("count", &Tally::count)
      .state("backFrames", &Tally::backFrames)
      .state("backPresses", &Tally::backPresses)
      .state("firePresses", &Tally::firePresses)
      .method("add", &Tally::add)
      .method("open", &Tally::open)
      .method("mute", &Tally::mute)
      .method("say", &Tally::say)
      .method("scale", &Tally::scale);
}

void GuiPanel::onGUI() {
  namespace gui = engine::gui;
  for (int i = 0; i < passes; ++i) {
    gui::label({20, 20, 100, 20}, "Volume:");
    // Each pass starts from the value the previous one returned, so a drag or reset in one pass is
    // already seen by the next.
    volume = gui::horizontalSlider({20, 40, 200, 20}, volume, 0, 1);
    if (gui::button({20, 70, 80, 20}, "Reset")) {
      volume = 0.5f;
      ++resets;
    }
  }
  // Written after the loop, so the text shows the state the last pass left; with `passes` at 0 it
  // is still refreshed.
  if (engine::Text* t = readout.get())
    t->text = fmt::format("volume {:g} resets {}", volume, resets);
}

void GuiPanel::describe(engine::TypeBuilder<GuiPanel>& t) {
  t.name("GuiPanel")
      .field("readout", &GuiPanel::readout)
      .field("passes", &GuiPanel::passes)
      .state("volume", &GuiPanel::volume)
      .state("resets", &GuiPanel::resets);
}

void registerUiToys(engine::TypeRegistry& types) {
  types.add<Tally>();
  types.add<GuiPanel>();
}

}  // namespace toys
