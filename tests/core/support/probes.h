#pragma once
// Test-only components that write what the engine does to them into one trace.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace coretest {

/// Every callback a probe sees, as "object.event@frame", in call order.
std::vector<std::string>& trace();
/// The trace entries of one object ("B" keeps "B.start@1", not "BB.start@1").
std::vector<std::string> traceOf(std::string_view object);
/// Appends "text@frame".
void note(const std::string& text);

/// Records every engine callback; tests hang behaviour on the hooks.
class Probe : public engine::Component {
 public:
  std::function<void(Probe&)> onStart, onFixed, onUpdate, onLate;
  engine::ObjectRef other;
  engine::Ref<Probe> peer;
  int hits = 0;
  std::string word;
  bool quitOnAwake =
      false;  // destroys its own object in its wake-up, as a duplicate singleton does

  void awake() override;
  void onEnable() override { record("enable"); }
  void start() override;
  void fixedUpdate() override;
  void update() override;
  void lateUpdate() override;
  void onDisable() override { record("disable"); }
  void onDestroy() override { record("destroy"); }

  void ping() { ++hits, record("ping"); }
  void add(int n) { hits += n, record("add"); }
  void say(std::string w) { word = std::move(w), record("say"); }
  static void describe(engine::TypeBuilder<Probe>& t);

 private:
  void record(const char* event);
};

/// A probe that only answers "ping", with a different type name.
class Echo : public engine::Component {
 public:
  int hits = 0;
  void ping() { ++hits, note(gameObject().name() + ".echo"); }
  static void describe(engine::TypeBuilder<Echo>& t);
};

/// Routines of every wait kind; each resume is recorded with its frame.
class Waiter : public engine::Component {
 public:
  /// Routine frames alive now: one that ends without resuming must still be freed.
  static int live;
  std::vector<std::uint64_t> resumed;  // frame of each finished wait
  bool flag = false;
  int calls = 0;

  engine::Routine wait(float seconds);
  engine::Routine waitReal(float seconds);
  engine::Routine nextFrame();
  engine::Routine fixedStep();
  engine::Routine untilFlag();
  void ping() { ++calls, note(gameObject().name() + ".ping"); }
  static void describe(engine::TypeBuilder<Waiter>& t);
};

/// Points at an object and a probe; a template copies it with its references.
class Aim : public engine::Component {
 public:
  engine::ObjectRef target;
  engine::Ref<Probe> probe;
  float speed = 1;
  static void describe(engine::TypeBuilder<Aim>& t);
};

/// Registers the probes.
void registerProbes(engine::TypeRegistry& types);

/// An engine with the probes registered and an empty trace, on `content` (none when empty).
testcommon::EngineSetup probeSetup(std::string content = {});

/// A test-name-safe form of `text` (letters, digits and '_').
std::string safeName(const std::string& text);

/// An engine with the probes registered and an empty trace.
class ProbeWorld : public ::testing::Test {
 protected:
  /// A new active object (under `parent` when given).
  engine::GameObject& make(const std::string& name, engine::GameObject* parent = nullptr) {
    return e_.world().createObject(name, parent);
  }
  testcommon::TestEngine rig_{probeSetup()};
  engine::Engine& e_ = rig_.engine();
};

}  // namespace coretest
