/*
 * Keeps named axes and buttons in numbered slots: a map turns the name into an index, and the
 * index addresses the stored state. Setters create the slot for a new name, while the readers only
 * look names up. Axis values wait in a pending array until sampleInput copies them to the one
 * getAxis reads, and the same call samples the buttons. joinFrame hooks that call into the input
 * phase.
 */
#include "platform/packages/touchcontrols/touch_controls.h"

#include <cmath>

#include "platform/input/input.h"

namespace engine {

int TouchControls::find(const Names& names, std::string_view name) const {
  const auto it = names.find(name);
  return it == names.end() ? -1 : static_cast<int>(it->second);
}

std::size_t TouchControls::intern(Names& names, std::string_view name) {
  const auto it = names.find(name);
  if (it != names.end()) return it->second;
  // Names are never removed, so the map's size is the next free index.
  const std::size_t id = names.size();
  names.emplace(std::string(name), id);
  return id;
}

float TouchControls::getAxis(std::string_view name) const {
  const int id = find(axisNames_, name);
  // A name counts as set from its first setAxis on: it reads 0 until the next sample and no longer
  // falls back to the desktop axis.
  if (id >= 0) return axes_[static_cast<std::size_t>(id)];
  if (Engine::exists() && Input::isAxisName(name))
    if (const Input* in = Engine::current().module<Input>()) return in->getAxisRaw(name);
  return 0;
}

float TouchControls::getAxisRaw(std::string_view name) const {
  return getAxis(name);
}

bool TouchControls::getButton(std::string_view name) const {
  const int id = find(buttonNames_, name);
  return id >= 0 && buttons_.held(static_cast<std::size_t>(id));
}

bool TouchControls::getButtonDown(std::string_view name) const {
  const int id = find(buttonNames_, name);
  return id >= 0 && buttons_.down(static_cast<std::size_t>(id));
}

bool TouchControls::getButtonUp(std::string_view name) const {
  const int id = find(buttonNames_, name);
  return id >= 0 && buttons_.up(static_cast<std::size_t>(id));
}

void TouchControls::setButton(std::string_view name, bool held) {
  const std::size_t id = intern(buttonNames_, name);
  if (id >= buttons_.size()) buttons_.resize(id + 1);
  buttons_.set(id, held);
}

void TouchControls::setAxis(std::string_view name, float value) {
  // NaN or infinity is dropped before the name is interned, so the axis keeps its last value and a
  // new name stays unknown.
  if (!std::isfinite(value)) return;
  const std::size_t id = intern(axisNames_, name);
  if (id >= axes_.size()) {
    axes_.resize(id + 1, 0.0f);
    // Both arrays grow together, so a new index is already valid in axes_ when read before the
    // next sample.
    pendingAxes_.resize(id + 1, 0.0f);
  }
  pendingAxes_[id] = value;
}

void TouchControls::sampleInput() {
  buttons_.sample();
  // A copy, not a swap: an axis nobody sets again keeps its last value.
  axes_ = pendingAxes_;
}

void TouchControls::joinFrame(FrameHooks& frame) {
  frame.add(FramePhase::Input, ModuleOrder::TouchControls, [this] { sampleInput(); });
}

TouchControls& touchControls() {
  Engine& e = Engine::current();
  if (TouchControls* t = e.module<TouchControls>()) return *t;
  return e.addModule(std::make_unique<TouchControls>());
}

}  // namespace engine
