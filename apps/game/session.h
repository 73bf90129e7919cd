#pragma once
// The interpreter of one play script against one engine.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/script.h"
#include "platform/core/engine.h"

namespace play {

/// The exit status of a run in which a preference change was not stored.
constexpr int kStatusNotStored = 3;

/// Result of a command: 0 went on, 1 an unmet expectation, 2 a script or content error, 3 a
/// preference change the store could not commit.
struct Outcome {
  int status = 0;
  std::string message;
  static Outcome ok() { return {}; }
  static Outcome unmet(std::string m) { return {1, std::move(m)}; }
  static Outcome error(std::string m) { return {2, std::move(m)}; }
  static Outcome notStored(std::string m) { return {kStatusNotStored, std::move(m)}; }
};

/// Whether a condition holds, what was found, or why it cannot be evaluated.
struct Check {
  Check() = default;
  Check(bool h, std::string f, std::string e = {})
      : holds(h), found(std::move(f)), error(std::move(e)) {}
  bool holds = false;
  std::string found;
  std::string error;  // non-empty: a script or content error
};

class Session;
using CommandFn = std::function<Outcome(Session&, const ScriptLine&)>;
using ConditionFn = std::function<Check(Session&, const std::vector<std::string>& args)>;

struct CommandSpec {
  CommandFn run;
  std::size_t minWords;  // including the command itself
  std::size_t maxWords;
  std::string usage;
};

struct ConditionSpec {
  ConditionFn check;
  std::size_t minArgs;
  std::size_t maxArgs;
  std::string usage;
};

/// The commands and expectations the language knows.
struct Language {
  std::map<std::string, CommandSpec> commands;
  std::map<std::string, ConditionSpec> conditions;
};

struct SessionOptions {
  int fps = 60;
  bool quiet = false;
};

class Session {
 public:
  Session(engine::Engine& engine, const Language& language, SessionOptions options);

  /// Runs the script; returns the exit status (3 when it ran to its end but a preference change
  /// failed to commit on the way).
  int run(const std::vector<ScriptLine>& lines);

  engine::Engine& engine() { return engine_; }
  const Language& language() const { return language_; }
  const SessionOptions& options() const { return options_; }
  /// Seconds of one frame.
  float frameTime() const { return 1.0f / static_cast<float>(options_.fps); }

  /// Loads build index 0 if no scene is loaded yet; false with an error message.
  bool ensureScene(std::string& error);
  /// Runs one frame of the fixed frame time; false once the game has quit.
  bool step() { return step(frameTime()); }
  /// Runs one frame of `dt` seconds; false once the game has quit.
  bool step(float dt);
  /// Frames run so far.
  long framesRun() const { return frames_; }
  /// True once the game asked to quit.
  bool quit() const { return engine_.device().quitRequested(); }

  /// Object at PATH or null.
  engine::GameObject* object(const std::string& path);
  /// Component TYPE on PATH; error text when missing.
  engine::Component* component(const std::string& path, const std::string& type,
                               std::string& error);
  /// Field FIELD of TYPE on PATH, from "TYPE.FIELD"; error text when missing.
  bool field(const std::string& path, const std::string& typeDotField, engine::Component*& comp,
             const engine::FieldInfo*& info, std::string& error);
  /// Evaluates a condition (words after `expect`, or after `until`).
  Check evaluate(const std::vector<std::string>& words);
  /// Log lines since the last met log expectation.
  const std::vector<std::string>& logSinceMark() const { return logSinceMark_; }
  /// Forgets the log lines seen so far (a log expectation was met).
  void markLog() { logSinceMark_.clear(); }
  /// Timeline events other than log lines since the last met event expectation.
  const std::vector<engine::TimelineEvent>& eventsSinceMark() const { return eventsSinceMark_; }
  /// Forgets the events seen so far (an event expectation was met).
  void markEvents() { eventsSinceMark_.clear(); }
  /// Counts a met expectation.
  void countExpectation() { ++expectations_; }
  /// Prints a line unless quiet.
  void say(const std::string& text) const;
  /// Prints a timeline line of KIND at the current frame unless quiet.
  void timelineLine(const std::string& kind, const std::string& text) const;

 private:
  engine::Engine& engine_;
  const Language& language_;
  SessionOptions options_;
  long frames_ = 0;
  int expectations_ = 0;
  std::vector<std::string> logSinceMark_;
  std::vector<engine::TimelineEvent> eventsSinceMark_;
};

/// Checks every line before any runs: known commands and expectations, and word counts; false
/// with "FILE:LINE: message" at the first that is wrong.
bool checkScript(const Language& language, const std::vector<ScriptLine>& lines,
                 std::string& error);

/// The whole language of `game play`: every command and expectation.
Language makeLanguage();

/// Adds the engine-level commands.
void addCoreLanguage(Language& language);
/// Adds the engine-level expectations.
void addCoreConditions(Language& language);
/// Adds the expectations on transforms (scale, local position, rotation).
void addTransformConditions(Language& language);
/// Adds the expectation on timeline events.
void addEventConditions(Language& language);
/// Adds the commands of the engine modules (input, UI, ads, ...).
void addGameLanguage(Language& language);

}  // namespace play
