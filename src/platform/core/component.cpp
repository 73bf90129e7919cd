/*
 * Gives components their enabled state and two ways to start work by registered method: timed
 * steps, which are called at once through callMethod, and delayed calls, which go to the
 * scheduler. Either takes a name or a registered method, checks its kind, logs and returns
 * NoSuchMethod on a mismatch, and ends in a shared last step.
 */
#include "platform/core/component.h"

#include <fmt/format.h>

#include "platform/core/engine.h"

namespace engine {

Transform& Component::transform() const {
  return owner_->transform();
}

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // The flag is set first, so isActiveAndEnabled already reflects the change while the world
  // handles it.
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
  // A missing type or owner is written as "?", so a component not yet attached can still be named
  // in a message.
  return fmt::format("{} on {}", type_ ? type_->name() : "?", owner_ ? owner_->path() : "?");
}

namespace {
// "file.cpp:42" of a call, for the log line of an unregistered member.
std::string callerText(const std::source_location& where) {
  std::string_view file = where.file_name();
  // Without a slash the name is kept whole.
  if (const auto slash = file.rfind('/'); slash != std::string_view::npos)
    file.remove_prefix(slash + 1);
  return fmt::format("{}:{}", file, where.line());
}
}  // namespace

CallStatus Component::startStep(std::string_view name, float seconds) {
  const MethodInfo* m = type_->method(name);
  if (!m || m->kind != MethodKind::TimedStep) {
    Engine::current().log().warning(fmt::format("{}: no timed step \"{}\"", describeSelf(), name));
    return CallStatus::NoSuchMethod;
  }
  return startFound(*m, seconds);
}

CallStatus Component::startTyped(const MethodInfo* m, float seconds,
                                 const std::source_location& where) {
  if (!m || m->kind != MethodKind::TimedStep) {
    Engine::current().log().warning(fmt::format(
        "{}: the timed step started at {} is not registered", describeSelf(), callerText(where)));
    return CallStatus::NoSuchMethod;
  }
  return startFound(*m, seconds);
}

CallStatus Component::startFound(const MethodInfo& m, float seconds) {
  // A timed step takes its seconds as the float argument of an ordinary call.
  return callMethod(*this, m, CallArg{seconds});
}

CallStatus Component::invoke(std::string_view name, float delay) {
  const MethodInfo* m = type_->method(name);
  if (!m || m->kind != MethodKind::NoArg) {
    Engine::current().log().warning(
        fmt::format("{}: no method \"{}\" for a delayed call", describeSelf(), name));
    return CallStatus::NoSuchMethod;
  }
  return invokeFound(*m, delay);
}

CallStatus Component::invokeTyped(const MethodInfo* m, float delay,
                                  const std::source_location& where) {
  if (!m || m->kind != MethodKind::NoArg) {
    Engine::current().log().warning(
        fmt::format("{}: the method called with a delay at {} is not registered", describeSelf(),
                    callerText(where)));
    return CallStatus::NoSuchMethod;
  }
  return invokeFound(*m, delay);
}

CallStatus Component::invokeFound(const MethodInfo& m, float delay) {
  // The component is passed by id, not by pointer. The Ok returned below means that the call was
  // queued, not that it ran.
  Engine::current().scheduler().addDelayed(id_, &m, delay);
  return CallStatus::Ok;
}

void Component::stopAllRoutines() {
  // The count spares the scheduler a call for a component that has no routines.
  if (routineCount_ > 0) Engine::current().scheduler().endRoutinesOf(*this);
}

}  // namespace engine
