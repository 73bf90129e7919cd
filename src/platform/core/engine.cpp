/*
 * Owns the engine's parts, connects their events to one timeline and runs them through a fixed
 * order of phases each frame. Creation loads settings and preferences first, so a failure in
 * either yields null before an engine exists. A new engine becomes the current one and remembers
 * its predecessor, which its destructor restores; engines that overlap must therefore be destroyed
 * in reverse order of creation.
 */
#include "platform/core/engine.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <filesystem>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

namespace {
Engine* gCurrent = nullptr;  // the one engine of the process, reached only through current()
}  // namespace

Engine& Engine::current() {
  if (!gCurrent) throw std::logic_error("no engine is running");
  return *gCurrent;
}

bool Engine::exists() {
  return gCurrent != nullptr;
}

Engine::Engine() : Engine(EngineConfig{}, nullptr, Settings::fromJson(nlohmann::json::object())) {}

Engine::Engine(const EngineConfig& config, std::unique_ptr<PrefsStore> prefs, Settings settings)
    : config_(config),
      previous_(gCurrent),
      prefs_(std::move(prefs)),
      settings_(std::move(settings)),
      random_(config.seed),
      urlOpener_(OpenerConfig::fromSettings(settings_)) {
  // Set before the parts below are built, so current() already works while their constructors run.
  gCurrent = this;
  if (!prefs_) {
    std::string error;
    prefs_ = PrefsStore::open(":memory:", {}, error);
  }
  scheduler_ = std::make_unique<Scheduler>(*this);
  world_ = std::make_unique<World>(*this);
  scenes_ = std::make_unique<SceneManager>(*this, config.contentDir);
  wireTimeline();
}

namespace {

// glibc's fast bins make freeing a large parse tree grow faster than its size: every free that
// coalesces past 64 KiB sweeps all of them again, in a heap that no longer fits the cache. The
// per-thread cache in front of them keeps small allocations quick, and frames allocate nothing.
void tuneAllocator() {
#if defined(__GLIBC__)
  static std::once_flag once;
  // The setting applies to the whole process, so later engines need not repeat it.
  std::call_once(once, [] { mallopt(M_MXFAST, 0); });
#endif
}

}  // namespace

std::unique_ptr<Engine> Engine::create(const EngineConfig& config, std::string& error) {
  tuneAllocator();
  std::optional<Settings> settings;
  const std::string main = config.contentDir.empty() ? "" : config.contentDir + "/settings.json";
  // With a content folder "game", game/settings.json is loaded together with the override. If that
  // file is absent the override is loaded alone, and with neither the settings come from an empty
  // object.
  if (!main.empty() && std::filesystem::exists(main)) {
    settings = Settings::load(main, config.settingsOverride, error);
  } else if (!config.settingsOverride.empty()) {
    settings = Settings::load(config.settingsOverride, "", error);
  } else {
    settings = Settings::fromJson(nlohmann::json::object());
  }
  if (!settings) return nullptr;

  // The store outlives this function: its callbacks reach the engine through a shared slot.
  auto self = std::make_shared<Engine*>(nullptr);
  // Notices raised while the store is opening arrive before there is an engine to log them. They
  // wait here and are logged, in order, once the engine exists.
  auto early = std::make_shared<std::vector<std::string>>();
  PrefsEvents events;
  events.onWrite = [self](const std::string& key, int value) {
    if (*self) (*self)->timeline_.record("pref", fmt::format("{} = {}", key, value));
  };
  events.onDelete = [self](const std::string& key) {
    if (*self) (*self)->timeline_.record("pref", fmt::format("{} deleted", key));
  };
  events.onClear = [self] {
    if (*self) (*self)->timeline_.record("pref", "all keys deleted");
  };
  // Said the way a stored change is, so the line that would have claimed it shows it failed.
  events.onFailure = [self](const std::string& change, const std::string& reason) {
    if (*self) (*self)->log_.error(fmt::format("pref {} failed: {}", change, reason));
  };
  events.onNotice = [self, early](const std::string& notice) {
    if (*self)
      (*self)->log_.warning(notice);
    else
      early->push_back(notice);
  };
  auto prefs = PrefsStore::open(config.prefsPath, events, error);
  if (!prefs) return nullptr;
  std::unique_ptr<Engine> engine(new Engine(config, std::move(prefs), std::move(*settings)));
  *self = engine.get();
  for (const auto& n : *early) engine->log_.warning(n);
  return engine;
}

Engine::~Engine() {
  // Scheduled work ends while the world still exists. The scheduler object itself goes after the
  // world and the modules, so their teardown can still reach it, and current() keeps returning
  // this engine until these steps are done.
  scheduler_->endAll();
  world_.reset();
  modules_.clear();
  scheduler_.reset();
  gCurrent = previous_;
}

void Engine::wireTimeline() {
  time_.setScaleListener(
      [this](float s) { timeline_.record("timescale", fmt::format("{:g}", s)); });
  // The log feeds the timeline, so a warning from the URL opener below needs only to be logged to
  // appear there too.
  log_.setListener([this](const LogLine& l) {
    const char* kind = l.level == LogLevel::Info      ? "log"
                       : l.level == LogLevel::Warning ? "warning"
                                                      : "error";
    timeline_.record(kind, l.text);
  });
  device_.setRecorder(
      [this](const std::string& k, const std::string& t) { timeline_.record(k, t); });
  urlOpener_.setRecorder(
      [this](const std::string& k, const std::string& t) { timeline_.record(k, t); });
  urlOpener_.setWarner([this](const std::string& text) { log_.warning(text); });
}

void Engine::frame(float dt) {
  time_.beginFrame(dt);
  webAnswers_.setClock(time_.realtimeSinceStartup());
  hooks_.run(FramePhase::FrameBegin);
  hooks_.run(FramePhase::Input);
  // Pending starts run again before each world phase, because the step before it may have added
  // more.
  world_->runPendingStarts();
  // The count may be 0, which skips physics for this frame. With 3, the whole fixed sequence runs
  // three times before the single update that follows.
  const int steps = time_.takeFixedSteps(config_.maxPhysicsStepsPerFrame);
  for (int i = 0; i < steps; ++i) {
    time_.setInFixedStep(true);
    world_->runPendingStarts();
    world_->runPhase(kPhaseFixedUpdate);
    hooks_.run(FramePhase::PhysicsStep);
    scheduler_->resumeFixedStep();
    hooks_.run(FramePhase::PhysicsStepEnd);
    time_.setInFixedStep(false);
  }
  world_->runPendingStarts();
  world_->runPhase(kPhaseUpdate);
  hooks_.run(FramePhase::Update);
  scheduler_->resumeFrame();
  hooks_.run(FramePhase::Animate);
  world_->runPendingStarts();
  world_->runPhase(kPhaseLateUpdate);
  hooks_.run(FramePhase::LateUpdate);
  hooks_.run(FramePhase::Render);
  hooks_.run(FramePhase::ControlPassBegin);
  world_->runPendingStarts(kPhaseGui);
  world_->runPhase(kPhaseGui);
  hooks_.run(FramePhase::ControlPassEnd);
  // Destroys and scene changes wait until the world phases are over, so they do not pull objects
  // away in the middle of one. Destroys go first, then the pending scene change, and the FrameEnd
  // hooks see the result of both.
  world_->flushDestroys(time_.time());
  scenes_->applyPending();
  hooks_.run(FramePhase::FrameEnd);
}

}  // namespace engine
