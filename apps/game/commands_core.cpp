// Engine-level commands: preferences, scene loads, frames, calls and fields.
#include <cmath>

#include <fmt/format.h>

#include "game/numbers.h"
#include "game/session.h"
#include "platform/core/call_arg.h"
#include "platform/core/world_resolver.h"

namespace play {

namespace {

using Words = std::vector<std::string>;

// Makes sure a scene is there before a command touches the world. Callers test `status`, which is
// zero for ok, and pass any other outcome straight on.
Outcome needScene(Session& s) {
  std::string err;
  if (!s.ensureScene(err)) return Outcome::error(err);
  return Outcome::ok();
}

constexpr const char* kPrefsUsage = "prefs set KEY N | prefs clear | prefs print KEY...";

Outcome prefsCommand(Session& s, const ScriptLine& l) {
  auto& prefs = s.engine().prefs();
  // The script's own changes set up what follows; one that was not stored ends the run.
  if (l.words[1] == "clear" && l.words.size() == 2) {
    if (!prefs.deleteAll()) return Outcome::notStored("prefs clear: " + prefs.lastFailure());
    return Outcome::ok();
  }
  int value = 0;
  // The word count is tested before words[3] is read. A missing or non-integer value makes the
  // whole condition false and ends in the usage error at the bottom.
  if (l.words[1] == "set" && l.words.size() == 4 && parseInt(l.words[3], value)) {
    if (!prefs.setInt(l.words[2], value))
      return Outcome::notStored("prefs set: " + prefs.lastFailure());
    return Outcome::ok();
  }
  if (l.words[1] == "print" && l.words.size() > 2) {
    // A key that is not stored gets its own line and the loop goes on, so one missing key does not
    // hide the rest.
    for (std::size_t i = 2; i < l.words.size(); ++i) {
      const std::string& key = l.words[i];
      if (prefs.hasKey(key))
        fmt::print("pref {} = {}\n", key, prefs.getInt(key));
      else
        fmt::print("pref {} is not stored\n", key);
    }
    return Outcome::ok();
  }
  return Outcome::error(std::string("usage: ") + kPrefsUsage);
}

Outcome loadCommand(Session& s, const ScriptLine& l) {
  auto& scenes = s.engine().scenes();
  std::string name = l.words[1];
  int index = -1;
  // "#2" means entry 2 of the build list, counted from 0. A lone "#" is too short for this form
  // and is looked up as a scene name.
  if (name.size() > 1 && name[0] == '#') {
    // The list size is cast to int so that the bounds check is signed. It must pass before
    // buildList() is indexed below.
    if (!parseInt(name.substr(1), index) || index < 0 ||
        index >= static_cast<int>(scenes.buildList().size()))
      return Outcome::error("no build index " + name.substr(1));
    name = scenes.buildList()[index];
  } else {
    // loadNow needs the index as well as the name, so a plain name is searched in the build list.
    // The first match wins if a name is listed twice.
    for (std::size_t i = 0; i < scenes.buildList().size(); ++i)
      if (scenes.buildList()[i] == name) {
        index = static_cast<int>(i);
        break;
      }
    if (index < 0) return Outcome::error("scene \"" + name + "\" is not in the build list");
  }
  // Between frames: the load takes effect as at the end of the frame just run.
  std::vector<engine::LoadError> errors;
  if (!scenes.loadNow(name, index, errors)) {
    std::string msg = "scene \"" + name + "\" cannot be loaded";
    // Each load error goes on its own indented line, so a scene with several problems reports them
    // together.
    for (const auto& e : errors) msg += "\n  " + e.text();
    return Outcome::error(msg);
  }
  return Outcome::ok();
}

Outcome framesCommand(Session& s, const ScriptLine& l) {
  int n = 0;
  if (!parseInt(l.words[1], n) || n < 0) return Outcome::error("frames takes a whole number");
  // The count is checked first, so a malformed line fails without bringing up a scene. `frames 0`
  // passes the check, ensures the scene and runs no frame.
  if (Outcome o = needScene(s); o.status) return o;
  // step() returning false ends the loop early, and the command still succeeds.
  for (int i = 0; i < n; ++i)
    if (!s.step()) break;
  return Outcome::ok();
}

Outcome waitCommand(Session& s, const ScriptLine& l) {
  double seconds = 0;
  if (!parseSeconds(l.words[1], seconds))
    return Outcome::error(
        fmt::format("wait takes seconds from 0 to {:g}, got {}", kMaxScriptSeconds, l.words[1]));
  if (Outcome o = needScene(s); o.status) return o;
  // Rounds up to whole frames: 0.03 s at 60 fps is 1.8, so 2 frames. The small subtraction absorbs
  // floating-point excess: 0.55 s at 100 fps may come out a hair above 55 and must give 55 frames,
  // not 56.
  const long frames = std::lround(std::ceil(seconds * s.options().fps - 1e-6));
  for (long i = 0; i < frames; ++i)
    if (!s.step()) break;
  return Outcome::ok();
}

Outcome untilCommand(Session& s, const ScriptLine& l) {
  // Takes the words after `until`. A trailing `within S` is cut off below, so `log X within 5` is
  // evaluated as `log X` with a limit of 5 seconds; without it the limit is 60.
  Words cond(l.words.begin() + 1, l.words.end());
  double within = 60;
  if (cond.size() >= 2 && cond[cond.size() - 2] == "within") {
    if (!parseSeconds(cond.back(), within))
      return Outcome::error(fmt::format("within takes seconds from 0 to {:g}, got {}",
                                        kMaxScriptSeconds, cond.back()));
    cond.resize(cond.size() - 2);
  }
  if (Outcome o = needScene(s); o.status) return o;
  // The limit is counted in frames with the same rounding as in `wait`, so it follows the fixed
  // frame time and not the wall clock.
  const long limit = std::lround(std::ceil(within * s.options().fps - 1e-6));
  // The condition is tested before the first step, so one that already holds costs no frame. With
  // 2 s at 60 fps the limit is 120: at most 120 steps and 121 tests, the last one after the final
  // step.
  for (long i = 0;; ++i) {
    Check c = s.evaluate(cond);
    // A malformed condition ends the wait at once as an error, because more frames could not make
    // it valid.
    if (!c.error.empty()) return Outcome::error(c.error);
    if (c.holds) {
      // The log and event marks are set only when the condition held. `expect` does the same, so
      // both commands treat a match alike.
      if (cond[0] == "log") s.markLog();
      if (cond[0] == "event") s.markEvents();
      s.countExpectation();
      return Outcome::ok();
    }
    // The limit is tested before step(), so no frame runs beyond it. A step() that returns false
    // also ends the wait as unmet.
    if (i >= limit || !s.step()) {
      std::string text;
      for (const auto& w : cond) text += (text.empty() ? "" : " ") + w;
      return Outcome::unmet(
          fmt::format("until {}: not met within {:g} s (found {})", text, within, c.found));
    }
  }
}

Outcome expectCommand(Session& s, const ScriptLine& l) {
  const Words cond(l.words.begin() + 1, l.words.end());
  // These four kinds are evaluated without a scene, so a script can check them before anything is
  // loaded. The other kinds make sure of one first.
  if (cond[0] != "pref" && cond[0] != "log" && cond[0] != "nolog" && cond[0] != "event")
    if (Outcome o = needScene(s); o.status) return o;
  Check c = s.evaluate(cond);
  // An evaluation error is reported apart from an unmet expectation: the first means the line
  // could not be judged, the second that it was judged and did not hold.
  if (!c.error.empty()) return Outcome::error(c.error);
  std::string text;
  for (const auto& w : cond) text += (text.empty() ? "" : " ") + w;
  if (!c.holds) return Outcome::unmet(fmt::format("expected {}, found {}", text, c.found));
  if (cond[0] == "log") s.markLog();
  if (cond[0] == "event") s.markEvents();
  s.countExpectation();
  return Outcome::ok();
}

// Works inwards from the path: the component of the named type, then its method, then the
// argument, then the call. Each lookup has its own error, and nothing is called until all of them
// succeed.
Outcome callCommand(Session& s, const ScriptLine& l) {
  if (Outcome o = needScene(s); o.status) return o;
  const std::string& tm = l.words[2];
  // The first dot separates type from method: "Door.Open" gives Door and Open.
  const auto dot = tm.find('.');
  if (dot == std::string::npos) return Outcome::error("expected TYPE.METHOD, got " + tm);
  std::string err;
  engine::Component* c = s.component(l.words[1], tm.substr(0, dot), err);
  if (!c) return Outcome::error(err);
  const engine::MethodInfo* m = c->type().method(tm.substr(dot + 1));
  if (!m) return Outcome::error(tm.substr(0, dot) + " has no method " + tm.substr(dot + 1));
  // Without a fourth word `written` stays as constructed, and callArgFor judges from the method
  // whether that will do.
  engine::WrittenArg written;
  if (l.words.size() == 4) written = engine::WrittenArg::fromWord(l.words[3]);
  engine::CallArg arg;
  if (!engine::callArgFor(*m, written, arg, err)) return Outcome::error(err);
  const engine::CallStatus st = engine::callMethod(*c, *m, arg);
  if (st != engine::CallStatus::Ok)
    return Outcome::error(fmt::format("call {} failed: {}", tm, engine::callStatusText(st)));
  return Outcome::ok();
}

Outcome setCommand(Session& s, const ScriptLine& l) {
  if (Outcome o = needScene(s); o.status) return o;
  engine::Component* c = nullptr;
  const engine::FieldInfo* f = nullptr;
  std::string err;
  // Finds the component and its field in one lookup. Both are needed, since the field's address is
  // worked out from the component.
  if (!s.field(l.words[1], l.words[2], c, f, err)) return Outcome::error(err);
  // The codec gets a resolver built on this engine along with the text, for values that have to be
  // looked up in the world.
  engine::WorldResolver resolver(s.engine());
  if (!f->codec->fromText(f->address(*c), l.words[3], resolver, err))
    return Outcome::error(l.words[2] + ": " + err);
  return Outcome::ok();
}

Outcome moveCommand(Session& s, const ScriptLine& l) {
  if (Outcome o = needScene(s); o.status) return o;
  engine::GameObject* o = s.object(l.words[1]);
  if (!o) return Outcome::error("no object at " + l.words[1]);
  // All three numbers are parsed before the position is set, so a bad Z does not leave the object
  // half moved.
  double v[3];
  for (int i = 0; i < 3; ++i)
    if (!parseFloat(l.words[2 + i], v[i]))
      return Outcome::error("move takes X Y Z, three finite numbers; got " + l.words[2 + i]);
  o->transform().setPosition(engine::Vec3(v[0], v[1], v[2]));
  return Outcome::ok();
}

Outcome printCommand(Session& s, const ScriptLine& l) {
  if (Outcome o = needScene(s); o.status) return o;
  engine::GameObject* o = s.object(l.words[1]);
  if (!o) return Outcome::error("no object at " + l.words[1]);
  const auto& t = o->transform();
  // World position and local position are both printed, since they differ under a moved parent.
  // `move` sets the first of them.
  const auto p = t.position();
  const auto lp = t.localPosition();
  const auto r = t.eulerAngles();
  const auto sc = t.localScale();
  fmt::print("{} tag={} layer={} active={} (self {})\n", o->path(), o->tag(), o->layer(),
             o->activeInHierarchy(), o->activeSelf());
  fmt::print(
      "  position ({:g}, {:g}, {:g}) localposition ({:g}, {:g}, {:g}) rotation ({:g}, {:g}, {:g})"
      " scale ({:g}, {:g}, {:g}) children {}\n",
      p.x, p.y, p.z, lp.x, lp.y, lp.z, r.x, r.y, r.z, sc.x, sc.y, sc.z, t.childCount());
  for (engine::Component* c : o->components()) {
    fmt::print("  {}{}\n", c->type().name(), c->enabled() ? "" : " (disabled)");
    for (const engine::FieldInfo* f : c->type().allFields())
      fmt::print("    {} = {}\n", f->name, f->codec->toText(f->address(*c)));
    // Walks from the component's own type up through its bases, so each class-wide field is shown
    // under the type that declares it. The inner `t` hides the transform of the same name.
    for (const engine::TypeInfo* t = &c->type(); t; t = t->base())
      for (const engine::ClassFieldInfo& f : t->classFields())
        fmt::print("    {}::{} = {}\n", t->name(), f.name, f.codec->toText(f.address()));
  }
  return Outcome::ok();
}

// The script's own narration, on the timeline between what the game did; the game sees nothing.
Outcome sayCommand(Session& s, const ScriptLine& l) {
  std::string text;
  // Words are joined by single spaces, so the spacing between them in the script is not kept.
  for (std::size_t i = 1; i < l.words.size(); ++i) text += (i > 1 ? " " : "") + l.words[i];
  s.timelineLine("say", text);
  return Outcome::ok();
}

}  // namespace

// Must run before addRenderLanguage, which wraps the `set` and `print` entries made here.
void addCoreLanguage(Language& lang) {
  // Upper word count for commands with an open-ended tail. The counts include the command word
  // itself, so `frames N` has 2 and 2.
  constexpr std::size_t kMany = 64;
  lang.commands["prefs"] = {prefsCommand, 2, kMany, kPrefsUsage};
  lang.commands["load"] = {loadCommand, 2, 2, "load NAME | load #N"};
  lang.commands["frames"] = {framesCommand, 2, 2, "frames N"};
  lang.commands["wait"] = {waitCommand, 2, 2, "wait S"};
  lang.commands["until"] = {untilCommand, 2, kMany, "until CONDITION [within S]"};
  lang.commands["expect"] = {expectCommand, 2, kMany, "expect CONDITION"};
  lang.commands["call"] = {callCommand, 3, 4, "call PATH TYPE.METHOD [ARG]"};
  lang.commands["set"] = {setCommand, 4, 4, "set PATH TYPE.FIELD VALUE"};
  lang.commands["move"] = {moveCommand, 5, 5, "move PATH X Y Z"};
  lang.commands["print"] = {printCommand, 2, 2, "print PATH"};
  lang.commands["say"] = {sayCommand, 2, kMany, "say TEXT"};
}

}  // namespace play
