/*
 * Feeds scripted presses and slider moves to controls drawn in immediate mode. Input waits in
 * queues until beginControlPass moves it into the current pass; the controls claim it as they are
 * drawn, and endControlPass warns about the rest. The free functions forward to the engine's
 * GuiModule; without one, a label does nothing, a button reports no press and a slider returns the
 * value it was given. Outside a pass the controls record nothing.
 */
#include "platform/ui/gui.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace engine::gui {

GuiModule* controlPass() {
  return Engine::exists() ? Engine::current().module<GuiModule>() : nullptr;
}

void label(const Rect& rect, std::string_view text) {
  if (GuiModule* g = controlPass()) g->addLabel(rect, text);
}

bool button(const Rect& rect, std::string_view text) {
  GuiModule* g = controlPass();
  return g && g->takePress(rect, text);
}

float horizontalSlider(const Rect& rect, float value, float min, float max) {
  GuiModule* g = controlPass();
  return g ? g->takeSlider(rect, value, min, max) : value;
}

void GuiModule::pressButton(std::string text) {
  queuedPresses_.push_back({std::move(text)});
}

void GuiModule::moveSlider(std::string labelOrIndex, float value) {
  queuedMoves_.push_back({std::move(labelOrIndex), value});
}

void GuiModule::joinFrame(FrameHooks& frame) {
  frame.add(FramePhase::ControlPassBegin, ModuleOrder::Gui, [this] { beginControlPass(); });
  frame.add(FramePhase::ControlPassEnd, ModuleOrder::Gui, [this] { endControlPass(); });
}

void GuiModule::beginControlPass() {
  // Input scripted before this pass belongs to it; anything scripted later waits for the next.
  presses_.swap(queuedPresses_);
  queuedPresses_.clear();
  moves_.swap(queuedMoves_);
  queuedMoves_.clear();
  drawnCount_ = 0;
  // A label from the last pass must not name the first slider of this one.
  lastLabel_.clear();
  sliderIndex_ = 0;
  inPass_ = true;
}

void GuiModule::endControlPass() {
  inPass_ = false;
  DebugLog& log = Engine::current().log();
  for (const Press& p : presses_)
    if (!p.taken) log.warning(fmt::format("gui: no button \"{}\" was drawn to press", p.text));
  for (const Move& m : moves_)
    if (!m.taken)
      log.warning(fmt::format("gui: no slider \"{}\" was drawn to move", m.labelOrIndex));
  presses_.clear();
  moves_.clear();
}

DrawnControl& GuiModule::record(ControlKind kind, const Rect& rect, std::string_view text,
                                float value, float min, float max) {
  // Entries are reused from pass to pass, so steady drawing does not allocate.
  if (drawnCount_ == drawn_.size()) drawn_.emplace_back();
  DrawnControl& d = drawn_[drawnCount_++];
  d.kind = kind;
  d.rect = rect;
  d.text.assign(text);
  d.value = value;
  d.min = min;
  d.max = max;
  return d;
}

void GuiModule::addLabel(const Rect& rect, std::string_view text) {
  if (!inPass_) return;
  record(ControlKind::Label, rect, text, 0);
  lastLabel_.assign(text);
}

bool GuiModule::takePress(const Rect& rect, std::string_view text) {
  if (!inPass_) return false;
  record(ControlKind::Button, rect, text, 0);
  // One press serves one drawn button: with two presses of "OK" queued, the first "OK" button
  // takes one and the next "OK" button the other.
  for (Press& p : presses_) {
    if (!p.taken && p.text == text) {
      p.taken = true;
      return true;
    }
  }
  return false;
}

float GuiModule::takeSlider(const Rect& rect, float value, float min, float max) {
  if (!inPass_) return value;
  // Counted for every slider in the pass, moved or not, so indices follow drawing order.
  const int index = sliderIndex_++;
  float shown = value;
  for (Move& m : moves_) {
    if (m.taken) continue;
    int wanted = -1;
    const char* end = m.labelOrIndex.data() + m.labelOrIndex.size();
    const auto [p, ec] = std::from_chars(m.labelOrIndex.data(), end, wanted);
    // The whole string must be a number to count as an index: "2" means the third slider, while
    // "2x" can only match a label.
    const bool byIndex = ec == std::errc() && p == end;
    if (m.labelOrIndex == lastLabel_ || (byIndex && wanted == index)) {
      m.taken = true;
      // std::clamp needs its lower bound first, so a range drawn from 10 to 0 is put in order: a
      // move to 12 shows 10.
      shown = std::clamp(m.value, std::min(min, max), std::max(min, max));
      break;
    }
  }
  record(ControlKind::Slider, rect, lastLabel_, shown, min, max);
  return shown;
}

}  // namespace engine::gui
