/*
 * Runs a parsed script against an engine and reports how it went. A run checks the words of the
 * whole script first, then executes the lines in order, stops at the first failure, and at the end
 * also fails if a preference change was not stored. Meanwhile a timeline listener keeps what the
 * engine reports, split into log texts and other events, and prints it unless quiet. The component
 * and field lookups build on the object lookup and give their reason in `error`.
 */
#include "game/session.h"

#include <cstdio>

#include <fmt/format.h>

#include "game/object_paths.h"

namespace play {

Session::Session(engine::Engine& engine, const Language& language, SessionOptions options)
    : engine_(engine), language_(language), options_(options) {
  // The lambda holds `this`, so the session must stay alive at the same address while the timeline
  // can call it. Quiet mode silences the printing only; the two lists are filled either way.
  auto show = [this](const engine::TimelineEvent& e) {
    if (e.kind == "log" || e.kind == "warning" || e.kind == "error")
      logSinceMark_.push_back(e.text);
    else
      eventsSinceMark_.push_back(e);
    timelineLine(e.kind, e.text);
  };
  // What the engine said while starting (a damaged prefs file set aside, say) comes first.
  for (const engine::TimelineEvent& e : engine_.timeline().events()) show(e);
  engine_.timeline().setListener(show);
}

void Session::say(const std::string& text) const {
  if (!options_.quiet) fmt::print("{}\n", text);
}

// Fixed widths keep the columns in line: frame 12 at 0.2 s starts with "[    12     0.200s]".
void Session::timelineLine(const std::string& kind, const std::string& text) const {
  if (options_.quiet) return;
  fmt::print("[{:>6} {:>9.3f}s] {:<9} {}\n", engine_.time().frameCount(),
             engine_.time().realtimeSinceStartup(), kind, text);
}

// Does nothing when a scene is already current, so calling it again does not reload the scene.
bool Session::ensureScene(std::string& error) {
  if (!engine_.scenes().current().empty()) return true;
  const auto& build = engine_.scenes().buildList();
  if (build.empty()) {
    error = "the build list is empty: nothing to start";
    return false;
  }
  std::vector<engine::LoadError> errors;
  if (!engine_.scenes().loadNow(build[0], 0, errors)) {
    error = "scene \"" + build[0] + "\" cannot be loaded";
    for (const auto& e : errors) error += "\n  " + e.text();
    return false;
  }
  return true;
}

// False means the game has quit, either before the call, when no frame runs, or during this frame,
// which still counts in frames_.
bool Session::step(float dt) {
  if (quit()) return false;
  engine_.frame(dt);
  ++frames_;
  return !quit();
}

engine::GameObject* Session::object(const std::string& path) {
  return findIndexedPath(engine_.world(), path);
}

engine::Component* Session::component(const std::string& path, const std::string& type,
                                      std::string& error) {
  engine::GameObject* o = object(path);
  if (!o) {
    error = "no object at " + path;
    return nullptr;
  }
  const engine::TypeInfo* t = engine_.types().find(type);
  if (!t) {
    error = "unknown component type " + type;
    return nullptr;
  }
  engine::Component* c = o->getComponent(*t);
  if (!c) error = path + " has no " + type;
  return c;
}

// Splits at the first dot, so "A.b.c" asks for type A and field "b.c".
bool Session::field(const std::string& path, const std::string& typeDotField,
                    engine::Component*& comp, const engine::FieldInfo*& info, std::string& error) {
  const auto dot = typeDotField.find('.');
  if (dot == std::string::npos) {
    error = "expected TYPE.FIELD, got " + typeDotField;
    return false;
  }
  comp = component(path, typeDotField.substr(0, dot), error);
  if (!comp) return false;
  info = comp->type().field(typeDotField.substr(dot + 1));
  if (!info) {
    error = typeDotField.substr(0, dot) + " has no field " + typeDotField.substr(dot + 1);
    return false;
  }
  return true;
}

Check Session::evaluate(const std::vector<std::string>& words) {
  if (words.empty()) return {false, "", "missing condition"};
  auto it = language_.conditions.find(words[0]);
  if (it == language_.conditions.end()) return {false, "", "unknown condition " + words[0]};
  // The counts compared below leave out the condition's name, unlike minWords and maxWords in
  // checkScript, which include the command word.
  const std::vector<std::string> args(words.begin() + 1, words.end());
  if (args.size() < it->second.minArgs || args.size() > it->second.maxArgs)
    return {false, "", "usage: " + it->second.usage};
  return it->second.check(*this, args);
}

// Looks at words only, before any command runs, so a typo on the last line is found without
// playing the lines above it. How many arguments a condition takes is left to evaluate.
bool checkScript(const Language& language, const std::vector<ScriptLine>& lines,
                 std::string& error) {
  for (const ScriptLine& l : lines) {
    auto it = language.commands.find(l.words[0]);
    if (it == language.commands.end()) {
      error = fmt::format("{}: unknown command \"{}\"", l.where(), l.words[0]);
      return false;
    }
    if (l.words.size() < it->second.minWords || l.words.size() > it->second.maxWords) {
      error = fmt::format("{}: usage: {}", l.where(), it->second.usage);
      return false;
    }
    // Reading words[1] relies on the count check above: the language must give expect and until a
    // minWords of at least 2.
    if ((l.words[0] == "expect" || l.words[0] == "until") &&
        !language.conditions.count(l.words[1])) {
      error = fmt::format("{}: unknown expectation \"{}\"", l.where(), l.words[1]);
      return false;
    }
  }
  return true;
}

int Session::run(const std::vector<ScriptLine>& lines) {
  if (std::string error; !checkScript(language_, lines, error)) {
    fmt::print(stderr, "{}\n", error);
    return 2;
  }
  for (const ScriptLine& l : lines) {
    // Once the game has quit, only the expectations right after still run: they check how
    // it quit.
    if (quit() && l.words[0] != "expect") break;
    // `at` finds the command because checkScript has already looked up the name on each line.
    const Outcome out = language_.commands.at(l.words[0]).run(*this, l);
    if (out.status != 0) {
      fmt::print(stderr, "{}: {}\n", l.where(), out.message);
      fmt::print("FAIL {}: {} expectations met before line {}, {} frames\n", l.file, expectations_,
                 l.line, frames_);
      return out.status;
    }
  }
  // An empty list has no line to take a file name from; it passes with 0 expectations unless a
  // preference change was not stored.
  const std::string file = lines.empty() ? "script" : lines.front().file;
  // A change the game believes it made but the file never got is a failed run, even when
  // every expectation held.
  if (const int failed = engine_.prefs().failures(); failed > 0) {
    fmt::print(stderr, "{}: {} preference change{} not stored; the last: pref {}\n", file, failed,
               failed == 1 ? " was" : "s were", engine_.prefs().lastFailure());
    fmt::print("FAIL {}: {} expectations met, {} frames, {} preference change{} not stored\n", file,
               expectations_, frames_, failed, failed == 1 ? "" : "s");
    return kStatusNotStored;
  }
  fmt::print("PASS {}: {} expectations met, {} frames, {:.2f} s of play\n", file, expectations_,
             frames_, engine_.time().realtimeSinceStartup());
  return 0;
}

}  // namespace play
