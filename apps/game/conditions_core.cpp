// Engine-level expectations, shared by `expect` and `until`.
#include <cmath>

#include <fmt/format.h>

#include "game/color_words.h"
#include "game/numbers.h"
#include "game/session.h"
#include "platform/core/value.h"

namespace play {

namespace {

using Args = std::vector<std::string>;

Check compare(const engine::Value& actual, const std::string& opText, const std::string& literal,
              double tol) {
  engine::CompareOp op;
  if (!engine::parseCompareOp(opText, op)) return {false, "", "unknown comparison " + opText};
  std::string err;
  const bool holds = engine::compareValues(actual, op, literal, tol, err);
  if (!err.empty()) return {false, "", err};
  return {holds, engine::valueToString(actual)};
}

bool parseBool(const std::string& w, bool& out) {
  if (w == "true")
    out = true;
  else if (w == "false")
    out = false;
  else
    return false;
  return true;
}

Check prefCondition(Session& s, const Args& a) {
  return compare(std::int64_t{s.engine().prefs().getInt(a[0])}, a[1], a[2], 0);
}

Check sceneCondition(Session& s, const Args& a) {
  const std::string& cur = s.engine().scenes().current();
  return {cur == a[0], "\"" + cur + "\""};
}

Check activeCondition(Session& s, const Args& a) {
  bool want = false;
  if (!parseBool(a[1], want)) return {false, "", "expected true or false"};
  engine::GameObject* o = s.object(a[0]);
  const bool is = o && o->activeInHierarchy();
  return {is == want, o ? (is ? "true" : "false") : "no such object"};
}

Check existsCondition(Session& s, const Args& a) {
  bool want = false;
  if (!parseBool(a[1], want)) return {false, "", "expected true or false"};
  const bool is = s.object(a[0]) != nullptr;
  return {is == want, is ? "true" : "false"};
}

Check fieldCondition(Session& s, const Args& args) {
  Args a = args;
  double tol;
  std::string err;
  if (!takeTolerance(a, tol, err)) return {false, "", err};
  if (a.size() != 4) return {false, "", "usage: field PATH TYPE.FIELD OP VALUE [~TOL]"};
  engine::Component* c = nullptr;
  const engine::FieldInfo* f = nullptr;
  if (!s.field(a[0], a[1], c, f, err)) return {false, "", err};
  const engine::Value v = f->codec->toValue(f->address(*c));
  if (std::holds_alternative<std::monostate>(v))
    return {false, "", a[1] + " is not a scalar field (" + f->codec->typeName + ")"};
  return compare(v, a[2], a[3], tol);
}

Check positionCondition(Session& s, const Args& args) {
  Args a = args;
  double tol;
  std::string err;
  if (!takeTolerance(a, tol, err)) return {false, "", err};
  if (a.size() != 4) return {false, "", "usage: position PATH X Y Z [~TOL]"};
  double want[3];
  for (int i = 0; i < 3; ++i)
    if (!parseFloat(a[1 + i], want[i])) return {false, "", "position takes X Y Z"};
  engine::GameObject* o = s.object(a[0]);
  if (!o) return {false, "", "no object at " + a[0]};
  const engine::Vec3 p = o->transform().position();
  const bool holds = std::fabs(p.x - want[0]) <= tol && std::fabs(p.y - want[1]) <= tol &&
                     std::fabs(p.z - want[2]) <= tol;
  return {holds, fmt::format("({:g}, {:g}, {:g})", p.x, p.y, p.z)};
}

Check timescaleCondition(Session& s, const Args& args) {
  Args a = args;
  double tol;
  std::string err;
  if (!takeTolerance(a, tol, err)) return {false, "", err};
  if (a.size() != 2) return {false, "", "usage: timescale OP V [~TOL]"};
  return compare(double{s.engine().time().timeScale()}, a[0], a[1], tol);
}

Check logCondition(Session& s, const Args& a) {
  for (const auto& line : s.logSinceMark())
    if (line.find(a[0]) != std::string::npos) return {true, "\"" + line + "\""};
  return {false, fmt::format("{} other lines", s.logSinceMark().size())};
}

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

void addCoreConditions(Language& lang) {
  lang.conditions["pref"] = {prefCondition, 3, 3, "pref KEY OP N"};
  lang.conditions["scene"] = {sceneCondition, 1, 1, "scene NAME"};
  lang.conditions["active"] = {activeCondition, 2, 2, "active PATH true|false"};
  lang.conditions["exists"] = {existsCondition, 2, 2, "exists PATH true|false"};
  lang.conditions["field"] = {fieldCondition, 4, 5, "field PATH TYPE.FIELD OP VALUE [~TOL]"};
  lang.conditions["position"] = {positionCondition, 4, 5, "position PATH X Y Z [~TOL]"};
  lang.conditions["timescale"] = {timescaleCondition, 2, 3, "timescale OP V [~TOL]"};
  lang.conditions["log"] = {logCondition, 1, 1, "log \"S\""};
  lang.conditions["nolog"] = {nologCondition, 1, 1, "nolog \"S\""};
  lang.conditions["children"] = {childrenCondition, 3, 3, "children PATH OP N"};
}

}  // namespace play
