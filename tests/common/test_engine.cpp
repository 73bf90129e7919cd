/*
 * Owns one engine and drives it frame by frame for a test. The constructor goes through restart,
 * so a first engine and a later one are built in the same steps from the kept setup. Lookups and
 * loads that must succeed end in fail, which records the failure at the caller's line and throws,
 * so the test does not go on with something absent.
 */
#include "common/test_engine.h"

#include <cxxabi.h>

#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game_types.h"
#include "toys/game_with_toys.h"

namespace testcommon {

std::string fixture(std::string_view name) {
  return std::string(TESTS_DIR) + "/fixtures/" + std::string(name);
}

std::string shippedContent() {
  return SHIPPED_CONTENT_DIR;
}

EngineSetup gameSetup(std::string content) {
  return {std::move(content), setupGame};
}

EngineSetup gameWithToysSetup(std::string content) {
  return {std::move(content), toys::setupGameWithToys};
}

TestEngine::TestEngine() : TestEngine(EngineSetup{}) {}

TestEngine::TestEngine(EngineSetup setup) : setup_(std::move(setup)) {
  restart();
}

void TestEngine::restart() {
  // The old engine must be gone before the next is created; assigning the new one directly would
  // have both alive for a moment.
  engine_.reset();
  engine::EngineConfig config;
  config.contentDir = setup_.content;
  std::string error;
  engine_ = engine::Engine::create(config, error);
  if (!engine_) fail("cannot build an engine on \"" + setup_.content + "\": " + error, Where());
  if (setup_.install) setup_.install(*engine_);
  if (!setup_.content.empty() && !engine_->scenes().loadBuildList(error))
    fail("cannot read the build list: " + error, Where());
}

void TestEngine::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) engine_->frame(dt);
}

void TestEngine::seconds(float seconds, float dt) {
  // Adding 0.5 before the cut rounds to the nearest frame: 0.11 s at 1/60 s is 6.6 frames, 7.1
  // after adding, so 7 run.
  frames(static_cast<int>(seconds / dt + 0.5f), dt);
}

void TestEngine::steps(int n) {
  frames(n, engine::Time::kFixedDelta);
}

bool TestEngine::waitUntil(const std::function<bool()>& done, int maxFrames, float dt,
                           Where where) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    engine_->frame(dt);
  }
  // The last frame may have made the condition true, so it is asked once more: with maxFrames 3 it
  // is asked up to four times.
  if (done()) return true;
  ADD_FAILURE_AT(where.file_name(), where.line())
      << fmt::format("the condition did not hold within {} frames of {:g} s", maxFrames, dt);
  return false;
}

void TestEngine::load(const std::string& scene, int buildIndex, Where where) {
  const std::vector<engine::LoadError> problems = loadProblems(scene, buildIndex);
  if (!problems.empty()) fail("scene " + scene + " refused:\n" + describe(problems), where);
}

std::vector<engine::LoadError> TestEngine::loadProblems(const std::string& scene, int buildIndex) {
  std::vector<engine::LoadError> problems;
  // Callers take an empty list to mean that the scene loaded, so a refusal without problems gets
  // an entry of its own.
  if (!engine_->scenes().loadNow(scene, buildIndex, problems) && problems.empty())
    problems.push_back({scene, "", "", "refused without a reason"});
  return problems;
}

engine::GameObject& TestEngine::create(const std::string& name, engine::GameObject* parent) {
  return engine_->world().createObject(name, parent);
}

engine::GameObject& TestEngine::create(const std::string& name, engine::Vec3 at,
                                       engine::GameObject* parent) {
  engine::GameObject& o = create(name, parent);
  // The position is set after the parent, so that it holds as a world position under that parent.
  o.transform().setPosition(at);
  return o;
}

engine::GameObject& TestEngine::object(std::string_view path, Where where) {
  engine::GameObject* o = find(path);
  if (!o) fail("no object at " + std::string(path), where);
  return *o;
}

bool TestEngine::active(std::string_view path, Where where) {
  return object(path, where).activeInHierarchy();
}

std::vector<std::string> TestEngine::logLines() const {
  std::vector<std::string> out;
  for (const engine::LogLine& l : engine_->log().lines()) out.push_back(l.text);
  return out;
}

bool TestEngine::logged(std::string_view needle) const {
  return engine_->log().contains(needle);
}

// An empty needle is found at position 0 of any text, so it counts all lines of sufficient level.
int TestEngine::logCount(std::string_view needle, engine::LogLevel atLeast) const {
  int n = 0;
  for (const engine::LogLine& l : engine_->log().lines())
    if (l.level >= atLeast && l.text.find(needle) != std::string::npos) ++n;
  return n;
}

std::vector<std::string> TestEngine::events(std::string_view kind) const {
  std::vector<std::string> out;
  for (const engine::TimelineEvent& e : engine_->timeline().events())
    if (e.kind == kind) out.push_back(e.text);
  return out;
}

int TestEngine::eventCount(std::string_view kind, std::string_view needle) const {
  int n = 0;
  for (const engine::TimelineEvent& e : engine_->timeline().events())
    if (e.kind == kind && e.text.find(needle) != std::string::npos) ++n;
  return n;
}

void TestEngine::fail(const std::string& what, const Where& where) const {
  if (where.line() == 0) {
    ADD_FAILURE() << what;
  } else {
    ADD_FAILURE_AT(where.file_name(), where.line()) << what;
  }
  // A recorded failure alone would let the test run on; the throw stops it and keeps the promise
  // never to return.
  throw Missing(what);
}

std::string TestEngine::typeName(std::type_index type) const {
  // The registered name is preferred; a type the engine does not know gets its C++ name.
  if (const engine::TypeInfo* t = engine_->types().find(type)) return t->name();
  int status = 0;
  char* plain = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 ? plain : type.name();
  // The demangler allocates its result with malloc, so it is freed here after being copied; on
  // failure the pointer is null, which free accepts.
  std::free(plain);
  return out;
}

std::string describe(const std::vector<engine::LoadError>& problems) {
  std::string out;
  for (const engine::LoadError& p : problems) out += p.text() + "\n";
  return out;
}

}  // namespace testcommon
