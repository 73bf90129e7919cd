// Expectations of the render model (materials, texture pixels, mesh vertices, lights, the
// ambient colour, camera renders), and class-wide fields and list elements in `field`.
#include <cmath>

#include <fmt/format.h>

#include "game/color_words.h"
#include "game/field_access.h"
#include "game/numbers.h"
#include "game/render_lookup.h"
#include "game/session.h"
#include "platform/core/value.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/render_texture.h"

namespace play {

namespace {

using Args = std::vector<std::string>;

// The comparison uses the full number, but the found text is cut to six significant digits:
// 1234567 is shown as 1.23457e+06.
Check compareNumber(double actual, const std::string& op, const std::string& literal, double tol) {
  engine::CompareOp o;
  if (!engine::parseCompareOp(op, o)) return {false, "", "unknown comparison " + op};
  std::string err;
  const bool holds = engine::compareValues(actual, o, literal, tol, err);
  if (!err.empty()) return {false, "", err};
  return {holds, fmt::format("{:g}", actual)};
}

// `at` is the index of R, and the four numbers must end the list, so the tolerance has to be taken
// off before the call.
Check compareColor(const engine::Color& actual, const Args& a, std::size_t at, double tol) {
  engine::Color want;
  std::string err;
  if (a.size() != at + 4) return {false, "", "a colour is four numbers R G B A"};
  if (!readColorWords(a, at, want, err)) return {false, "", err};
  return {colorsMatch(actual, want, tol), colorText(actual)};
}

// Exactly `n` words must follow from `at`, and `out` needs room for that many. After a failure
// `out` may be partly filled.
bool readNumbers(const Args& a, std::size_t at, int n, double* out, std::string& err) {
  if (a.size() != at + n) {
    err = fmt::format("expected {} numbers", n);
    return false;
  }
  for (int i = 0; i < n; ++i)
    if (!parseFloat(a[at + i], out[i])) {
      err = "expected a number, got \"" + a[at + i] + "\"";
      return false;
    }
  return true;
}

// `actual` must point at `n` floats in a row, and `n` may not exceed 4, the size of `want`. The
// tolerance applies to each number, not to the distance: with 0.1, a point off by 0.08 on three
// axes holds although it is about 0.14 away.
Check compareVector(const float* actual, const Args& a, std::size_t at, int n, double tol) {
  double want[4];
  std::string err;
  if (!readNumbers(a, at, n, want, err)) return {false, "", err};
  bool holds = true;
  std::string found = "(";
  // The loop does not stop at the first mismatch, because the found text has to list every number.
  for (int i = 0; i < n; ++i) {
    holds = holds && std::fabs(actual[i] - want[i]) <= tol;
    found += fmt::format("{}{:g}", i ? ", " : "", actual[i]);
  }
  return {holds, found + ")"};
}

// `field` with a class-wide field or a list element; anything else goes to the plain condition.
ConditionFn fieldCondition(ConditionFn plain) {
  // The plain condition is captured by value, so it lives on after its entry in the language has
  // been replaced by this wrapper.
  return [plain](Session& s, const Args& args) -> Check {
    const bool classWide = !args.empty() && isClassFieldWord(args[0]);
    const bool element = args.size() > 1 && hasElementIndex(args[1]);
    // The untouched arguments are passed on, tolerance included, since the plain condition takes
    // it off itself.
    if (!classWide && !element) return plain(s, args);
    Args a = args;
    double tol;
    std::string err;
    if (!takeTolerance(a, tol, err)) return {false, "", err};
    FieldSlot slot;
    if (classWide) {
      if (a.size() != 3) return {false, "", "usage: field TYPE::FIELD OP VALUE [~TOL]"};
      if (!resolveClassField(s, a[0], slot, err)) return {false, "", err};
      // The type's name is what stands before "::". A missing record does not hold, but it is no
      // error.
      if (!slot.address) return {false, a[0].substr(0, a[0].find("::")) + " does not exist yet"};
      a.erase(a.begin());
    } else {
      if (a.size() != 4) return {false, "", "usage: field PATH TYPE.FIELD[N] OP VALUE [~TOL]"};
      if (!resolveField(s, a[0], a[1], slot, err)) return {false, "", err};
      // Both forms drop the words that name the field, so from here OP is a[0] and the value a[1].
      a.erase(a.begin(), a.begin() + 2);
    }
    const engine::Value v = slot.codec->toValue(slot.address);
    if (std::holds_alternative<std::monostate>(v))
      return {false, "", "not a scalar value (" + slot.codec->typeName + ")"};
    engine::CompareOp op;
    if (!engine::parseCompareOp(a[0], op)) return {false, "", "unknown comparison " + a[0]};
    const bool holds = engine::compareValues(v, op, a[1], tol, err);
    if (!err.empty()) return {false, "", err};
    return {holds, engine::valueToString(v)};
  };
}

Check materialCondition(Session& s, const Args& args) {
  Args a = args;
  double tol;
  std::string err, absent;
  if (!takeTolerance(a, tol, err)) return {false, "", err};
  // Every branch below reads a[3], so this count, made after the tolerance is gone, covers them
  // all.
  if (a.size() < 4) return {false, "", "usage: material PATH shared|own WHAT ..."};
  engine::Material* m = lookupMaterial(s, a[0], a[1], err, absent);
  // Two outcomes are kept apart: `err` is a mistake in the script, while `absent` says why there
  // is no material to look at and only makes the expectation fail.
  if (!err.empty()) return {false, "", err};
  if (!m) return {false, absent};
  const std::string& what = a[2];
  if (what == "color") {
    if (a.size() < 4) return {false, "", "usage: material PATH shared|own color NAME R G B A"};
    return compareColor(m->getColor(a[3]), a, 4, tol);
  }
  if (what == "offset" || what == "scale") {
    const engine::Vec2 v = what == "offset" ? m->getTextureOffset(a[3]) : m->getTextureScale(a[3]);
    return compareVector(&v.x, a, 4, 2, tol);
  }
  if (what == "texture") {
    if (a.size() != 5) return {false, "", "usage: material PATH shared|own texture NAME TEX|unset"};
    const engine::Texture* t = m->getTexture(a[3]).get();
    const engine::RenderTexture* rt = m->getRenderTexture(a[3]).get();
    // A slot may hold an ordinary texture or a render texture. The ordinary one is taken first,
    // and the word "unset" matches a slot with neither.
    const engine::Asset* held = t ? static_cast<const engine::Asset*>(t) : rt;
    const std::string found = held ? (held->name().empty() ? "(unnamed)" : held->name()) : "unset";
    return {found == a[4], found};
  }
  if (what == "queue") {
    if (a.size() != 5) return {false, "", "usage: material PATH shared|own queue OP N"};
    return compareNumber(m->renderQueue(), a[3], a[4], 0);
  }
  if (what == "shader") {
    if (a.size() != 4) return {false, "", "usage: material PATH shared|own shader NAME"};
    const std::string found(engine::enumName(m->shader()));
    return {found == a[3], found};
  }
  return {false, "",
          "material expects color, offset, scale, texture, queue or shader, got " + what};
}

// The texture may take more than one word. lookupTexture reports how many in `used`, and the
// coordinates and colour are counted from there: with `used` at 2, X is a[2], Y is a[3] and R is
// a[4].
Check pixelCondition(Session& s, const Args& args) {
  Args a = args;
  double tol;
  std::string err, absent;
  if (!takeTolerance(a, tol, err)) return {false, "", err};
  std::size_t used = 0;
  engine::Texture* t = lookupTexture(s, a, 0, used, err, absent);
  if (!err.empty()) return {false, "", err};
  if (!t) return {false, absent};
  int xy[2];
  for (int i = 0; i < 2; ++i)
    if (a.size() <= used + i || !parseInt(a[used + i], xy[i]))
      return {false, "", "usage: pixel TEXTURE X Y R G B A [~TOL]"};
  // Checked before the pixel is read. Coordinates start at 0, so a texture 64 wide takes X from 0
  // to 63.
  if (xy[0] < 0 || xy[1] < 0 || xy[0] >= t->width() || xy[1] >= t->height())
    return {false, "",
            fmt::format("pixel ({}, {}) is outside the {} x {} texture", xy[0], xy[1], t->width(),
                        t->height())};
  return compareColor(t->getPixel(xy[0], xy[1]), a, used + 2, tol);
}

Check meshCondition(Session& s, const Args& args) {
  Args a = args;
  double tol;
  std::string err;
  if (!takeTolerance(a, tol, err)) return {false, "", err};
  engine::Mesh* m = lookupMesh(s, a[0], err);
  if (!m) return {false, "", err};
  const std::string& what = a[1];
  if (what == "vertices" || what == "triangles") {
    if (a.size() != 4) return {false, "", "usage: mesh PATH vertices|triangles OP N"};
    // The triangle list has three indices for each triangle: 36 of them give 12. Dividing by 3.0
    // keeps a remainder visible, as 37 would give 12.3333 and not pass for 12.
    const double n = what == "vertices" ? m->vertexCount() : m->triangles().size() / 3.0;
    return compareNumber(n, a[2], a[3], 0);
  }
  if (what != "vertex" && what != "normal" && what != "uv")
    return {false, "", "mesh expects vertex, normal, uv, vertices or triangles, got " + what};
  int i = 0;
  if (a.size() < 3 || !parseInt(a[2], i)) return {false, "", "usage: mesh PATH " + what + " I ..."};
  // Vertices count from 0, so a mesh of 24 takes 0 to 23.
  if (i < 0 || i >= m->vertexCount())
    return {false, "", fmt::format("vertex {} is outside the mesh's {}", i, m->vertexCount())};
  // A uv has two numbers where a vertex or normal has three; in both cases they begin at a[3],
  // after the vertex index.
  if (what == "uv") return compareVector(&m->uv()[i].x, a, 3, 2, tol);
  const engine::Vec3& v = what == "vertex" ? m->vertices()[i] : m->normals()[i];
  return compareVector(&v.x, a, 3, 3, tol);
}

Check lightCondition(Session& s, const Args& args) {
  Args a = args;
  double tol;
  std::string err;
  if (!takeTolerance(a, tol, err)) return {false, "", err};
  engine::GameObject* o = s.object(a[0]);
  if (!o) return {false, "", "no object at " + a[0]};
  auto* l = o->getComponent<engine::Light>();
  if (!l) return {false, "", a[0] + " has no Light"};
  const std::string& what = a[1];
  // Colour comes first because its word count differs from the others; what follows is sorted by
  // count, three words for a state and four for OP with a number.
  if (what == "color") return compareColor(l->color, a, 2, tol);
  if (a.size() == 3) {
    std::string found;
    if (what == "enabled")
      found = l->enabled() ? "true" : "false";
    else if (what == "shadows")
      found = engine::enumName(l->shadows);
    else if (what == "type")
      found = engine::enumName(l->type);
    else
      return {false, "", "usage: light PATH intensity|range|shadowStrength OP V"};
    // States are compared as text, so the script must spell them exactly as they are built above.
    return {found == a[2], found};
  }
  if (a.size() != 4) return {false, "", "usage: light PATH WHAT ..."};
  if (what == "intensity") return compareNumber(l->intensity, a[2], a[3], tol);
  if (what == "range") return compareNumber(l->range, a[2], a[3], tol);
  if (what == "shadowStrength") return compareNumber(l->shadowStrength, a[2], a[3], tol);
  return {false, "",
          "light expects intensity, range, shadowStrength, color, enabled, shadows or "
          "type, got " +
              what};
}

// The ambient light belongs to the shared graphics settings, not to an object, so the session is
// not used and the colour starts at the first word.
Check ambientCondition(Session&, const Args& args) {
  Args a = args;
  double tol;
  std::string err;
  if (!takeTolerance(a, tol, err)) return {false, "", err};
  return compareColor(engine::graphics().settings().ambientLight(), a, 0, tol);
}

Check rendersCondition(Session& s, const Args& a) {
  engine::GameObject* o = s.object(a[0]);
  if (!o) return {false, "", "no object at " + a[0]};
  auto* c = o->getComponent<engine::Camera>();
  if (!c) return {false, "", a[0] + " has no Camera"};
  return compareNumber(c->renderCount(), a[1], a[2], 0);
}

}  // namespace

// Must run after addCoreConditions: it wraps the `field` entry it finds. Run earlier, it would
// wrap an empty check, and the core registration would then overwrite the wrapper.
void addRenderConditions(Language& lang) {
  ConditionSpec& field = lang.conditions["field"];
  // The right side is built in full from the old entry before the assignment replaces it. The
  // maximum never shrinks: with the core's 8, max(8, 5) stays 8.
  field = {fieldCondition(field.check), 3, std::max<std::size_t>(field.maxArgs, 5),
           field.usage + " | field TYPE::FIELD OP VALUE [~TOL] | field PATH TYPE.FIELD[N] ..."};
  // Nine arguments are PATH, shared or own, color, NAME, four numbers and the tolerance.
  lang.conditions["material"] = {materialCondition, 4, 9,
                                 "material PATH shared|own[SLOT] WHAT ... [~TOL]"};
  // Seven arguments fit a texture of one word, X, Y and four numbers; nine leave room for a second
  // texture word and a tolerance.
  lang.conditions["pixel"] = {pixelCondition, 7, 9, "pixel TEXTURE X Y R G B A [~TOL]"};
  lang.conditions["mesh"] = {meshCondition, 4, 7, "mesh PATH vertex|normal|uv I X Y [Z] [~TOL]"};
  lang.conditions["light"] = {lightCondition, 3, 7, "light PATH WHAT ... [~TOL]"};
  lang.conditions["ambient"] = {ambientCondition, 4, 5, "ambient R G B A [~TOL]"};
  lang.conditions["renders"] = {rendersCondition, 3, 3, "renders PATH OP N"};
}

}  // namespace play
