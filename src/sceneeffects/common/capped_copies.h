#pragma once
// Copies of templates that effects make in large numbers (one per pressed vertex, say), with at
// most a set number of each template alive at once, so that memory stays flat however long the
// effect runs.

#include <string>

#include "platform/core/engine.h"

namespace sceneeffects {

/// Copies `t` at a world pose, unless `cap` copies of it made here are still alive; then
/// returns null, and the first time that happens for the template a warning names `who`.
/// An unset template makes nothing.
engine::GameObject* instantiateCapped(const engine::TemplateRef& t, const engine::Vec3& position,
                                      const engine::Quat& rotation, int cap,
                                      const engine::Component& who);

/// Copies of `t` made by instantiateCapped that may still be alive (an upper bound: the dead
/// are counted until the next time the cap is reached).
int cappedCopiesHeld(const engine::TemplateRef& t);

}  // namespace sceneeffects
