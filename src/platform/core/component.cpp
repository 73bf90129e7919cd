#include "platform/core/component.h"

#include <fmt/format.h>

#include "platform/core/engine.h"

namespace engine {

Transform& Component::transform() const {
  return owner_->transform();
}

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  World& w = owner_->world();
  if (enabled)
    w.enableComponent(*this);
  else
    w.disableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_->activeInHierarchy();
}

std::string Component::describeSelf() const {
  return fmt::format("{} on {}", type_ ? type_->name() : "?", owner_ ? owner_->path() : "?");
}

CallStatus Component::startStep(std::string_view name, float seconds) {
  const MethodInfo* m = type_->method(name);
  if (!m || m->kind != MethodKind::TimedStep) {
    Engine::current().log().warning(fmt::format("{}: no timed step \"{}\"", describeSelf(), name));
    return CallStatus::NoSuchMethod;
  }
  return callMethod(*this, *m, CallArg{seconds});
}

CallStatus Component::invoke(std::string_view name, float delay) {
  const MethodInfo* m = type_->method(name);
  if (!m || m->kind != MethodKind::NoArg) {
    Engine::current().log().warning(
        fmt::format("{}: no method \"{}\" for a delayed call", describeSelf(), name));
    return CallStatus::NoSuchMethod;
  }
  Engine::current().scheduler().addDelayed(id_, m, delay);
  return CallStatus::Ok;
}

void Component::stopAllRoutines() {
  if (routineCount_ > 0) Engine::current().scheduler().endRoutinesOf(*this);
}

}  // namespace engine
