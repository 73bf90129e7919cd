/*
 * Test components report engine callbacks through note(), which stamps a text with the current
 * engine's frame number and appends it to one list shared by the whole process. Probe records an
 * event before it runs the matching hook, so the callback is in the trace even when the hook
 * changes the world. Each Waiter routine suspends on one kind of wait and then stores the frame it
 * resumed in. probeSetup() empties the list and registers the types for a new engine, and
 * traceOf() picks one object's entries out afterwards.
 */
#include "core/support/probes.h"

#include <cctype>

#include <fmt/format.h>

namespace coretest {

using engine::Engine;

std::vector<std::string>& trace() {
  // Built at the first call and kept until the process ends, so entries outlive an engine until a
  // new setup clears them.
  static std::vector<std::string> t;
  return t;
}

std::vector<std::string> traceOf(std::string_view object) {
  std::vector<std::string> out;
  // The size test comes first: it keeps the index of the '.' check inside the string.
  for (const auto& s : trace())
    if (s.size() > object.size() && s.compare(0, object.size(), object) == 0 &&
        s[object.size()] == '.')
      out.push_back(s);
  return out;
}

void note(const std::string& text) {
  trace().push_back(fmt::format("{}@{}", text, Engine::current().time().frameCount()));
}

void Probe::record(const char* event) {
  note(gameObject().name() + "." + event);
}

namespace {
// A hook may clear itself: call a copy so the running closure stays alive.
void runHook(const std::function<void(Probe&)>& hook, Probe& p) {
  auto copy = hook;
  copy(p);
}
}  // namespace

void Probe::awake() {
  record("awake");
  if (quitOnAwake) Engine::current().world().destroy(gameObject());
}

void Probe::start() {
  record("start");
  if (onStart) runHook(onStart, *this);
}
void Probe::fixedUpdate() {
  record("fixed");
  if (onFixed) runHook(onFixed, *this);
}
void Probe::update() {
  record("update");
  if (onUpdate) runHook(onUpdate, *this);
}
void Probe::lateUpdate() {
  record("late");
  if (onLate) runHook(onLate, *this);
}

void Probe::describe(engine::TypeBuilder<Probe>& t) {
  t.name("Probe")
      .field("other", &Probe::other)
      .field("peer", &Probe::peer)
      .field("hits", &Probe::hits)
      .field("word", &Probe::word)
      .field("quitOnAwake", &Probe::quitOnAwake)
      .method("ping", &Probe::ping)
      .method("add", &Probe::add)
      .method("say", &Probe::say);
}

void Echo::describe(engine::TypeBuilder<Echo>& t) {
  t.name("Echo").method("ping", &Echo::ping);
}

int Waiter::live = 0;

namespace {
// Counts a routine frame from its first line until the frame is destroyed.
struct Alive {
  // Copying is deleted below, so each increment is matched by exactly one decrement.
  Alive() { ++Waiter::live; }
  ~Alive() { --Waiter::live; }
  Alive(const Alive&) = delete;
  Alive& operator=(const Alive&) = delete;
};

std::uint64_t frameNow() {
  return Engine::current().time().frameCount();
}
}  // namespace

engine::Routine Waiter::wait(float seconds) {
  // A local of the coroutine lives in its frame, so the count drops when the body ends and also
  // when a suspended frame is destroyed.
  Alive alive;
  co_await engine::WaitSeconds{seconds};
  resumed.push_back(frameNow());
}

engine::Routine Waiter::waitReal(float seconds) {
  Alive alive;
  co_await engine::WaitRealtime{seconds};
  resumed.push_back(frameNow());
}

engine::Routine Waiter::nextFrame() {
  Alive alive;
  co_await engine::NextFrame{};
  note(gameObject().name() + ".resumed");
  resumed.push_back(frameNow());
}

engine::Routine Waiter::fixedStep() {
  Alive alive;
  co_await engine::WaitFixedStep{};
  note(gameObject().name() + ".afterStep");
  resumed.push_back(frameNow());
}

engine::Routine Waiter::untilFlag() {
  Alive alive;
  // Reads the member at each check, so a test can flip flag while the routine is waiting.
  co_await engine::WaitUntil{[this] { return flag; }};
  resumed.push_back(frameNow());
}

void Waiter::describe(engine::TypeBuilder<Waiter>& t) {
  t.name("Waiter")
      .timedStep("wait", &Waiter::wait)
      .timedStep("waitReal", &Waiter::waitReal)
      .delayedCall("ping", &Waiter::ping);
}

void Aim::describe(engine::TypeBuilder<Aim>& t) {
  t.name("Aim")
      .field("target", &Aim::target)
      .field("probe", &Aim::probe)
      .field("speed", &Aim::speed);
}

void registerProbes(engine::TypeRegistry& types) {
  types.add<Probe>();
  types.add<Echo>();
  types.add<Waiter>();
  types.add<Aim>();
}

testcommon::EngineSetup probeSetup(std::string content) {
  return {std::move(content), [](Engine& e) {
            trace().clear();
            registerProbes(e.types());
          }};
}

std::string safeName(const std::string& text) {
  std::string out;
  // isalnum is undefined for negative values, hence the cast. "0.5" becomes "0_5".
  for (char c : text) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return out;
}

}  // namespace coretest
