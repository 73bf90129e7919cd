// Expectations on an object's transform: world and local position, local scale, rotation.
#include <cmath>

#include <fmt/format.h>

#include "game/numbers.h"
#include "game/session.h"
#include "platform/core/math.h"

namespace play {

namespace {

using Args = std::vector<std::string>;

// PATH X Y Z [~TOL]: the object and the three numbers, or why not.
struct Target {
  engine::GameObject* object = nullptr;
  double want[3] = {};
  double tol = 1e-4;
};

// The words are checked before the object is looked up, so a malformed line gives its usage even
// when the object is missing too. On false `err` is set and `t` may be partly filled.
bool readTarget(Session& s, const Args& args, const char* usage, Target& t, std::string& err) {
  Args a = args;
  if (!takeTolerance(a, t.tol, err)) return false;
  if (a.size() != 4) {
    err = std::string("usage: ") + usage;
    return false;
  }
  for (int i = 0; i < 3; ++i)
    if (!parseFloat(a[1 + i], t.want[i])) {
      err = std::string("usage: ") + usage;
      return false;
    }
  t.object = s.object(a[0]);
  if (!t.object) err = "no object at " + a[0];
  return t.object != nullptr;
}

// The reading is a template argument, so position, local position and scale share this body. Each
// axis is checked by itself: with a tolerance of 0.5, a wanted x of 1 accepts 0.5 to 1.5.
template <engine::Vec3 (*Read)(const engine::Transform&)>
Check vectorCondition(Session& s, const Args& args, const char* usage) {
  Target t;
  std::string err;
  if (!readTarget(s, args, usage, t, err)) return {false, "", err};
  const engine::Vec3 v = Read(t.object->transform());
  const bool holds = std::fabs(v.x - t.want[0]) <= t.tol && std::fabs(v.y - t.want[1]) <= t.tol &&
                     std::fabs(v.z - t.want[2]) <= t.tol;
  return {holds, fmt::format("({:g}, {:g}, {:g})", v.x, v.y, v.z)};
}

// This and the next two exist to give vectorCondition functions of the one signature it accepts.
engine::Vec3 worldPosition(const engine::Transform& t) {
  return t.position();
}
engine::Vec3 localPosition(const engine::Transform& t) {
  return t.localPosition();
}
engine::Vec3 localScale(const engine::Transform& t) {
  return t.localScale();
}

// Angles name the same rotation in more than one way ((180, 0, 180) is (0, 180, 0)), so the
// rotations are compared: the angle of the turn from one to the other, in degrees.
Check rotationCondition(Session& s, const Args& args) {
  constexpr const char* kUsage = "rotation PATH X Y Z [~TOL]";
  Target t;
  std::string err;
  if (!readTarget(s, args, kUsage, t, err)) return {false, "", err};
  const engine::Quat want = engine::quatFromEuler(engine::Vec3(
      static_cast<float>(t.want[0]), static_cast<float>(t.want[1]), static_cast<float>(t.want[2])));
  const engine::Quat is = t.object->transform().rotation();
  // The turn that leads from the wanted rotation to the actual one, computed in double so that
  // small angles lose less to rounding.
  const glm::dquat d = glm::inverse(glm::dquat(want)) * glm::dquat(is);
  const double sine = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // A unit quaternion holds the sine and cosine of half the angle, hence the factor 2: for a
  // quarter turn both are 0.7071, atan2 gives 45 degrees and the result is 90. A quaternion and
  // its negative are the same rotation; without fabs, w = -1 would read as 360 degrees instead of
  // 0.
  const double degrees = 2 * std::atan2(sine, std::fabs(d.w)) * 180 / 3.14159265358979323846;
  const engine::Vec3 e = t.object->transform().eulerAngles() + engine::Vec3(0.0f);  // no "-0"
  // The angles shown may differ from those in the script although the expectation holds; the
  // distance decides.
  return {degrees <= t.tol,
          fmt::format("({:g}, {:g}, {:g}), {:.4g} degrees away", e.x, e.y, e.z, degrees)};
}

}  // namespace

// The usage is given twice because vectorCondition gets only its arguments, not the entry it is
// registered in.
void addTransformConditions(Language& lang) {
  lang.conditions["position"] = {[](Session& s, const Args& a) {
                                   return vectorCondition<worldPosition>(
                                       s, a, "position PATH X Y Z [~TOL]");
                                 },
                                 4, 5, "position PATH X Y Z [~TOL]"};
  lang.conditions["localposition"] = {[](Session& s, const Args& a) {
                                        return vectorCondition<localPosition>(
                                            s, a, "localposition PATH X Y Z [~TOL]");
                                      },
                                      4, 5, "localposition PATH X Y Z [~TOL]"};
  lang.conditions["scale"] = {[](Session& s, const Args& a) {
                                return vectorCondition<localScale>(s, a, "scale PATH X Y Z [~TOL]");
                              },
                              4, 5, "scale PATH X Y Z [~TOL]"};
  lang.conditions["rotation"] = {rotationCondition, 4, 5, "rotation PATH X Y Z [~TOL]"};
}

}  // namespace play
