/*
 * Small components that turn an object, count delayed ticks, and expose scene, preference and time
 * calls as named methods. The describe functions publish their fields and methods under text
 * names, and registerToys adds the three types to the registry.
 */
#include "toys/toy_components.h"

#include <fmt/format.h>

namespace toys {

using engine::Engine;

void Spinner::update() {
  // Scaling by the frame time ties the turn to elapsed time: speed 90 over a 0.02 s frame adds 1.8
  // about z.
  transform().rotate(engine::Vec3(0, 0, speed * Engine::current().time().deltaTime()));
}

void Spinner::describe(engine::TypeBuilder<Spinner>& t) {
  t.name("Spinner").field("speed", &Spinner::speed);
}

void Ticker::start() {
  // A negative delay turns the automatic tick off, while 0 still starts it. The text "tick" has to
  // match the name given to timedStep in describe.
  if (startDelay >= 0) startStep("tick", startDelay);
}

engine::Routine Ticker::tick(float seconds) {
  co_await engine::WaitSeconds{seconds};
  ++ticks;
  engine::debugLog(fmt::format("tick {} on {}", ticks, gameObject().name()));
}

engine::Routine Ticker::realtimeTick(float seconds) {
  // Waits on real time, unlike tick, but raises the same counter.
  co_await engine::WaitRealtime{seconds};
  ++ticks;
  engine::debugLog(fmt::format("realtime tick {} on {}", ticks, gameObject().name()));
}

void Ticker::describe(engine::TypeBuilder<Ticker>& t) {
  t.name("Ticker")
      .field("startDelay", &Ticker::startDelay)
      .state("ticks", &Ticker::ticks)
      .timedStep("tick", &Ticker::tick)
      .timedStep("realtimeTick", &Ticker::realtimeTick);
}

void Switchboard::loadByName(std::string name) {
  Engine::current().scenes().load(name);
}
void Switchboard::loadByIndex(int index) {
  Engine::current().scenes().load(index);
}
void Switchboard::store(int value) {
  Engine::current().prefs().setInt(key, value);
}
void Switchboard::setTimeScale(float scale) {
  Engine::current().time().setTimeScale(scale);
}
void Switchboard::keepMe() {
  gameObject().keepAcrossLoads();
}

void Switchboard::describe(engine::TypeBuilder<Switchboard>& t) {
  t.name("Switchboard")
      .field("key", &Switchboard::key)
      .method("loadByName", &Switchboard::loadByName)
      .method("loadByIndex", &Switchboard::loadByIndex)
      .method("store", &Switchboard::store)
      .method("setTimeScale", &Switchboard::setTimeScale)
      .method("keepMe", &Switchboard::keepMe);
}

void registerToys(engine::TypeRegistry& types) {
  types.add<Spinner>();
  types.add<Ticker>();
  types.add<Switchboard>();
}

}  // namespace toys
