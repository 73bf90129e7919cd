#pragma once
// One engine for a test: built from a content folder, run by frames, seconds or until a
// condition holds, with lookups by scene path that fail the test clearly instead of
// returning null.

#include <functional>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/engine.h"

namespace testcommon {

/// The content folder tests/fixtures/`name`.
std::string fixture(std::string_view name);
/// The content folder the game ships.
std::string shippedContent();

/// Adds modules and component types to a fresh engine.
using Install = std::function<void(engine::Engine&)>;

/// What a test engine is built from.
struct EngineSetup {
  std::string content{};  // scenes, templates, build list and settings; empty: none
  Install install{};      // empty: a bare engine
};

/// The engine as the game sets it up (every module and component type), on `content`.
EngineSetup gameSetup(std::string content = {});
/// The same with the test-only toy components registered too.
EngineSetup gameWithToysSetup(std::string content = {});

/// Thrown, after the test has been failed, when something a test relies on is not there.
struct Missing : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TestEngine {
 public:
  using Where = std::source_location;
  static constexpr float kFrame = 1.0f / 60;

  /// A bare engine: no content, no modules, preferences in memory.
  TestEngine();
  /// An engine from `setup`; a content folder's build list is read. An engine that cannot be
  /// built fails the test and throws Missing.
  explicit TestEngine(EngineSetup setup);
  TestEngine(TestEngine&&) = default;
  // Engines end in the reverse order of their making: assigning one over another would not.
  TestEngine& operator=(TestEngine&&) = delete;

  engine::Engine& engine() { return *engine_; }
  engine::World& world() { return engine_->world(); }
  engine::PrefsStore& prefs() { return engine_->prefs(); }
  /// Replaces the engine by a fresh one from the same setup; the old one is gone first, and
  /// whatever pointed into it dangles.
  void restart();

  /// Runs `n` frames of `dt` seconds.
  void frames(int n, float dt = kFrame);
  /// Runs frames of `dt` for `seconds` of frame time, rounded to whole frames.
  void seconds(float seconds, float dt = kFrame);
  /// Runs `n` frames of exactly one physics step each.
  void steps(int n);
  /// Runs frames of `dt` until `done` holds (asked before each frame), `maxFrames` at most;
  /// false, with the test failed, when it never held.
  bool waitUntil(const std::function<bool()>& done, int maxFrames, float dt = kFrame,
                 Where where = Where::current());

  /// Loads `scene` at once under `buildIndex`; a refused scene fails the test, naming every
  /// problem, and throws Missing.
  void load(const std::string& scene, int buildIndex = -1, Where where = Where::current());
  /// Loads `scene` at once under `buildIndex`: the loader's problems, empty when it loaded.
  [[nodiscard]] std::vector<engine::LoadError> loadProblems(const std::string& scene,
                                                            int buildIndex = -1);

  /// A new object, optionally under a parent.
  engine::GameObject& create(const std::string& name, engine::GameObject* parent = nullptr);
  /// A new object at a world position, optionally under a parent.
  engine::GameObject& create(const std::string& name, engine::Vec3 at,
                             engine::GameObject* parent = nullptr);

  /// The object at a scene path, or null.
  [[nodiscard]] engine::GameObject* find(std::string_view path) const {
    return engine_->world().findPath(path);
  }
  /// Component T on the object at a scene path, or null when either is missing.
  template <class T>
  [[nodiscard]] T* find(std::string_view path) const {
    engine::GameObject* o = find(path);
    return o ? o->getComponent<T>() : nullptr;
  }
  /// The object at a scene path; a missing one fails the test and throws Missing.
  engine::GameObject& object(std::string_view path, Where where = Where::current());
  /// Component T on the object at a scene path; a missing one fails the test and throws Missing.
  template <class T>
  T& on(std::string_view path, Where where = Where::current()) {
    T* c = object(path, where).getComponent<T>();
    if (!c) fail(std::string(path) + " has no " + typeName(typeid(T)), where);
    return *c;
  }
  /// True while an object exists at the path.
  [[nodiscard]] bool exists(std::string_view path) const { return find(path) != nullptr; }
  /// True when the object at the path (which must exist) is active in the hierarchy.
  [[nodiscard]] bool active(std::string_view path, Where where = Where::current());

  /// Every debug-log line so far, in order.
  [[nodiscard]] std::vector<std::string> logLines() const;
  /// True when some debug-log line contains `needle`.
  [[nodiscard]] bool logged(std::string_view needle) const;
  /// Debug-log lines at `atLeast` or above that contain `needle`.
  [[nodiscard]] int logCount(std::string_view needle,
                             engine::LogLevel atLeast = engine::LogLevel::Info) const;
  /// Warnings and errors that contain `needle` (all of them when empty).
  [[nodiscard]] int problems(std::string_view needle = {}) const {
    return logCount(needle, engine::LogLevel::Warning);
  }
  /// Texts of the timeline events of `kind`, in order.
  [[nodiscard]] std::vector<std::string> events(std::string_view kind) const;
  /// Timeline events of `kind` whose text contains `needle`.
  [[nodiscard]] int eventCount(std::string_view kind, std::string_view needle = {}) const;

 private:
  [[noreturn]] void fail(const std::string& what, const Where& where) const;
  std::string typeName(std::type_index type) const;

  EngineSetup setup_;
  std::unique_ptr<engine::Engine> engine_;
};

/// The engine as the game sets it up (every module and component type), on `content`.
class GameRig : public TestEngine {
 public:
  explicit GameRig(std::string content = {}) : TestEngine(gameSetup(std::move(content))) {}
  explicit GameRig(EngineSetup setup) : TestEngine(std::move(setup)) {}
};

/// One problem a line, as the loader words them.
std::string describe(const std::vector<engine::LoadError>& problems);

}  // namespace testcommon
