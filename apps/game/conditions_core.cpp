// Engine-level expectations, shared by `expect` and `until`.
#include <cmath>

#include <fmt/format.h>

#include "game/numbers.h"
#include "game/session.h"
#include "platform/core/value.h"

namespace play {

namespace {

using Args = std::vector<std::string>;

// Builds the verdict the conditions of this file share. An unknown operator or a literal that
// cannot be compared fills the error text and leaves the found text empty, which keeps a mistake
// in the script apart from an expectation that merely does not hold.
Check compare(const engine::Value& actual, const std::string& opText, const std::string& literal,
              double tol) {
  engine::CompareOp op;
  if (!engine::parseCompareOp(opText, op)) return {false, "", "unknown comparison " + opText};
  std::string err;
  const bool holds = engine::compareValues(actual, op, literal, tol, err);
  if (!err.empty()) return {false, "", err};
  return {holds, engine::valueToString(actual)};
}

// Takes exactly these two spellings; on any other word it returns false and leaves `out` as it
// was.
bool parseBool(const std::string& w, bool& out) {
  if (w == "true")
    out = true;
  else if (w == "false")
    out = false;
  else
    return false;
  return true;
}

// Two arguments can only mean `KEY absent`; three are a comparison with the stored integer.
Check prefCondition(Session& s, const Args& a) {
  auto& prefs = s.engine().prefs();
  if (a.size() == 2) {
    if (a[1] != "absent") return {false, "", "usage: pref KEY OP N | pref KEY absent"};
    if (!prefs.hasKey(a[0])) return {true, "absent"};
    return {false, std::to_string(prefs.getInt(a[0]))};
  }
  // A missing key compares as 0, so `pref KEY == 0` holds both for a key never written and for a
  // stored 0. Only `pref KEY absent` tells the two apart.
  if (!prefs.hasKey(a[0])) {
    Check c = compare(std::int64_t{0}, a[1], a[2], 0);
    // The found text is replaced only after a comparison that worked; a bad operator or number
    // keeps its own error.
    if (c.error.empty()) c.found = "absent (reads 0)";
    return c;
  }
  return compare(std::int64_t{prefs.getInt(a[0])}, a[1], a[2], 0);
}

Check sceneCondition(Session& s, const Args& a) {
  const auto& scenes = s.engine().scenes();
  const std::string& cur = scenes.current();
  const std::string found = fmt::format("\"{}\" (#{})", cur, scenes.currentBuildIndex());
  // "#3" compares the build index with 3, while "#x" is an error and is not tried as a name. A
  // lone "#" has no index and is compared as a name.
  if (a[0].size() > 1 && a[0][0] == '#') {
    int index = -1;
    if (!parseInt(a[0].substr(1), index)) return {false, "", "scene #N takes a build index"};
    return {scenes.currentBuildIndex() == index, found};
  }
  return {cur == a[0], found};
}

Check activeCondition(Session& s, const Args& a) {
  bool want = false;
  if (!parseBool(a[1], want)) return {false, "", "expected true or false"};
  engine::GameObject* o = s.object(a[0]);
  // A missing object counts as inactive, so `active PATH false` holds for it too; the found text
  // shows which case it was.
  const bool is = o && o->activeInHierarchy();
  return {is == want, o ? (is ? "true" : "false") : "no such object"};
}

Check existsCondition(Session& s, const Args& a) {
  bool want = false;
  if (!parseBool(a[1], want)) return {false, "", "expected true or false"};
  const bool is = s.object(a[0]) != nullptr;
  return {is == want, is ? "true" : "false"};
}

constexpr const char* kFieldUsage =
    "field PATH TYPE.FIELD OP VALUE [~TOL] | field TYPE::FIELD OP VALUE [~TOL]";

Check fieldCondition(Session& s, const Args& args) {
  Args a = args;
  double tol;
  std::string err;
  if (!takeTolerance(a, tol, err)) return {false, "", err};
  // A class-wide field names no object: OP follows it at once.
  const bool classWide = isClassFieldWord(a[0]);
  // Position of OP: `TYPE::FIELD OP VALUE` has it at 1, `PATH TYPE.FIELD OP VALUE` at 2.
  const std::size_t op = classWide ? 1 : 2;
  // Counted again because the tolerance is gone by now: `PATH TYPE.FIELD ~0.1` meets the minimum
  // of three words but leaves two.
  if (a.size() < op + 2) return {false, "", std::string("usage: ") + kFieldUsage};
  const engine::FieldCodec* codec = nullptr;
  const void* storage = nullptr;
  if (classWide) {
    const engine::ClassFieldInfo* f = s.classField(a[0], err);
    if (!f) return {false, "", err};
    storage = f->address(s.engine());
    // A record that does not exist yet is an expectation that does not hold, not an error.
    if (!storage) return {false, f->type + " does not exist yet"};
    codec = f->codec;
  } else {
    engine::Component* c = nullptr;
    const engine::FieldInfo* f = nullptr;
    if (!s.field(a[0], a[1], c, f, err)) return {false, "", err};
    storage = f->address(*c);
    codec = f->codec;
  }
  const std::string& name = a[op - 1];
  const engine::Value v = codec->toValue(storage);
  if (std::holds_alternative<std::monostate>(v))
    return {false, "", name + " cannot be compared (" + codec->typeName + ")"};
  // A vector or a colour is written as its numbers, one word each.
  const bool numbers = std::holds_alternative<engine::Numbers>(v);
  // Only a value made of numbers may spread over several words; any other must be a single one.
  if (!numbers && a.size() != op + 2) return {false, "", std::string("usage: ") + kFieldUsage};
  std::string literal = a[op + 1];
  // For `PATH TYPE.FIELD == 1 0 0` the literal starts as "1" and grows to "1 0 0", the one text
  // that compare takes.
  for (std::size_t i = op + 2; i < a.size(); ++i) literal += " " + a[i];
  return compare(v, a[op], literal, tol);
}

Check timescaleCondition(Session& s, const Args& args) {
  Args a = args;
  double tol;
  std::string err;
  if (!takeTolerance(a, tol, err)) return {false, "", err};
  if (a.size() != 2) return {false, "", "usage: timescale OP V [~TOL]"};
  return compare(double{s.engine().time().timeScale()}, a[0], a[1], tol);
}

// Looks for a plain piece of text, case included, and stops at the first line that has it.
Check logCondition(Session& s, const Args& a) {
  for (const auto& line : s.logSinceMark())
    if (line.find(a[0]) != std::string::npos) return {true, "\"" + line + "\""};
  return {false, fmt::format("{} other lines", s.logSinceMark().size())};
}

// The opposite of logCondition: it holds when no line was logged, and when it fails it shows the
// line that broke it.
Check nologCondition(Session& s, const Args& a) {
  for (const auto& line : s.logSinceMark())
    if (line.find(a[0]) != std::string::npos) return {false, "\"" + line + "\""};
  return {true, "none"};
}

Check childrenCondition(Session& s, const Args& a) {
  engine::GameObject* o = s.object(a[0]);
  if (!o) return {false, "", "no object at " + a[0]};
  return compare(std::int64_t(o->transform().childCount()), a[1], a[2], 0);
}

}  // namespace

// The two numbers are the fewest and the most arguments. The conditions index their first
// arguments without a check of their own, so a lower minimum needs a new check in the function.
void addCoreConditions(Language& lang) {
  lang.conditions["pref"] = {prefCondition, 2, 3, "pref KEY OP N | pref KEY absent"};
  lang.conditions["scene"] = {sceneCondition, 1, 1, "scene NAME | scene #N"};
  lang.conditions["active"] = {activeCondition, 2, 2, "active PATH true|false"};
  lang.conditions["exists"] = {existsCondition, 2, 2, "exists PATH true|false"};
  // Eight arguments are the longest form: PATH, TYPE.FIELD, OP, four numbers of a colour and the
  // tolerance.
  lang.conditions["field"] = {fieldCondition, 3, 8, kFieldUsage};
  lang.conditions["timescale"] = {timescaleCondition, 2, 3, "timescale OP V [~TOL]"};
  lang.conditions["log"] = {logCondition, 1, 1, "log \"S\""};
  lang.conditions["nolog"] = {nologCondition, 1, 1, "nolog \"S\""};
  lang.conditions["children"] = {childrenCondition, 3, 3, "children PATH OP N"};
  addTransformConditions(lang);
  addEventConditions(lang);
}

}  // namespace play
