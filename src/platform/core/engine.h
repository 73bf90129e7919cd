#pragma once
// The engine: owns the world, time, routines, scenes and services, and runs frames.
// Game code reaches every engine service through `Engine::current()` and nowhere else.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/debug_log.h"
#include "platform/core/routine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/timeline.h"
#include "platform/core/type_info.h"
#include "platform/core/world.h"
#include "platform/services/device.h"
#include "platform/services/open_url.h"
#include "platform/services/prefs_store.h"
#include "platform/services/random.h"
#include "platform/services/settings.h"
#include "platform/services/web_answers.h"

namespace engine {

struct EngineConfig {
  std::string contentDir;  // scenes, templates, build list, settings; empty: none
  std::string prefsPath = ":memory:";
  std::string settingsOverride;  // merged over content/settings.json
  std::uint32_t seed = 1;
  int maxPhysicsStepsPerFrame = 8;
};

class Engine {
 public:
  /// Builds an engine; on failure returns null and says why (bad settings, unusable prefs).
  [[nodiscard]] static std::unique_ptr<Engine> create(const EngineConfig& config,
                                                      std::string& error);
  /// An engine with no content and an in-memory preference store (tests).
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine of this process; the only global.
  static Engine& current();
  /// True while an engine exists.
  static bool exists();

  /// Runs one frame of `dt` unscaled seconds.
  void frame(float dt);

  TypeRegistry& types() { return types_; }
  World& world() { return *world_; }
  Time& time() { return time_; }
  Scheduler& scheduler() { return *scheduler_; }
  SceneManager& scenes() { return *scenes_; }
  DebugLog& log() { return log_; }
  Timeline& timeline() { return timeline_; }
  PrefsStore& prefs() { return *prefs_; }
  Settings& settings() { return settings_; }
  Random& random() { return random_; }
  Device& device() { return device_; }
  /// Opens links as the settings say; opened links go to the timeline, refusals to the log.
  UrlOpener& urlOpener() { return urlOpener_; }
  /// Scripted answers to web requests, on the clock of unscaled frame time.
  WebAnswers& webAnswers() { return webAnswers_; }
  const EngineConfig& config() const { return config_; }

  /// Adds a module (physics, tweens, UI, ...): its hooks join the frame phases it names.
  template <class M>
  M& addModule(std::unique_ptr<M> m) {
    M& ref = *m;
    world_->addModule(m.get());
    moduleIndex_[std::type_index(typeid(M))] = m.get();
    modules_.push_back(std::move(m));
    ref.joinFrame(hooks_);
    return ref;
  }
  /// The module of type M, or null when not added.
  template <class M>
  [[nodiscard]] M* module() const {
    auto it = moduleIndex_.find(std::type_index(typeid(M)));
    return it == moduleIndex_.end() ? nullptr : static_cast<M*>(it->second);
  }

  /// Class-wide fields of a component class: one instance for the engine's life.
  template <class S>
  S& classFields() {
    auto& slot = classFields_[std::type_index(typeid(S))];
    if (!slot.has_value()) slot = std::make_shared<S>();
    return *std::any_cast<std::shared_ptr<S>&>(slot);
  }

 private:
  Engine(const EngineConfig& config, std::unique_ptr<PrefsStore> prefs, Settings settings);
  void wireTimeline();

  EngineConfig config_;
  Engine* previous_ = nullptr;
  TypeRegistry types_;
  DebugLog log_;
  Timeline timeline_;
  Time time_;
  std::unique_ptr<PrefsStore> prefs_;
  Settings settings_;
  Random random_;
  Device device_;
  UrlOpener urlOpener_;
  WebAnswers webAnswers_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<Module>> modules_;
  FrameHooks hooks_;
  std::unordered_map<std::type_index, Module*> moduleIndex_;
  std::unordered_map<std::type_index, std::any> classFields_;
};

/// Adds a component of type T, registering the type on first use.
template <class T>
T& GameObject::addComponent() {
  const TypeInfo& type = Engine::current().types().add<T>();
  return static_cast<T&>(world_->addComponent(*this, std::make_unique<T>(), type));
}

/// The class-wide fields of a component class, for registered class-wide fields.
template <class S>
S& classFieldsOf() {
  return Engine::current().classFields<S>();
}

/// First component of type T (or derived) on an active object of the scene, or null.
template <class T>
T* findObjectOfType() {
  Engine& e = Engine::current();
  const TypeInfo* type = e.types().find<T>();
  return type ? static_cast<T*>(e.world().findObjectOfType(*type)) : nullptr;
}

/// Writes a line to the debug log.
inline void debugLog(std::string text) {
  Engine::current().log().info(std::move(text));
}

/// Opens a web address with the running engine's opener (see UrlOpener::open).
inline bool openUrl(const std::string& address) {
  return Engine::current().urlOpener().open(address);
}

}  // namespace engine
