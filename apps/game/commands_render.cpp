// Play-script commands of the render model: `set` and `print` for class-wide fields and list
// elements, and `print` of materials, pixels, meshes, the ambient colour and camera renders.
#include <fmt/format.h>

#include "game/color_words.h"
#include "game/field_access.h"
#include "game/numbers.h"
#include "game/render_lookup.h"
#include "game/session.h"
#include "platform/core/world_resolver.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"

namespace play {

void addRenderConditions(Language& lang);  // conditions_render.cpp

namespace {

using Words = std::vector<std::string>;

// `set TYPE::FIELD VALUE` and `set PATH TYPE.FIELD[N] VALUE`; others go to the plain command.
CommandFn setCommand(CommandFn plain) {
  // The plain command is captured by value, so it stays callable after its entry in the command
  // table has been replaced by this one.
  return [plain](Session& s, const ScriptLine& l) -> Outcome {
    // A class-wide word makes the three-word form, such as `set Car::count 3`. Four words with an
    // index, such as `set /Car Car.items[2] 5`, are also handled here.
    const bool classWide = isClassFieldWord(l.words[1]);
    if (!classWide && !(l.words.size() == 4 && hasElementIndex(l.words[2]))) {
      // The wrapped command is registered with a minimum of 3 words, but the plain one reads
      // words[3]. This check keeps a three-word line away from it.
      if (l.words.size() != 4) return Outcome::error("usage: set PATH TYPE.FIELD VALUE");
      return plain(s, l);
    }
    std::string err;
    if (!s.ensureScene(err)) return Outcome::error(err);
    // Four words are within the registered range, so a class-wide line with one word too many has
    // to be refused here.
    if (classWide && l.words.size() != 3) return Outcome::error("usage: set TYPE::FIELD VALUE");
    FieldSlot slot;
    const bool found = classWide ? resolveClassField(s, l.words[1], slot, err)
                                 : resolveField(s, l.words[1], l.words[2], slot, err);
    if (!found) return Outcome::error(err);
    // A lookup can succeed and still give a null address, when the record holding the field does
    // not exist yet. This must come before the codec writes through the address.
    if (!slot.address) return Outcome::error(l.words[1] + ": its record does not exist yet");
    engine::WorldResolver resolver(s.engine());
    // In both forms the value is the last word and the field the one before it: index 1 of three
    // words, index 2 of four. That lets one call and one message serve both.
    if (!slot.codec->fromText(slot.address, l.words.back(), resolver, err))
      return Outcome::error(l.words[l.words.size() - 2] + ": " + err);
    return Outcome::ok();
  };
}

void printMaterial(const std::string& title, const engine::Material& m) {
  fmt::print("{} \"{}\" shader={} queue={}\n", title, m.name(), engine::enumName(m.shader()),
             m.renderQueue());
  for (const auto& c : m.colors()) fmt::print("  {} = {}\n", c.name, colorText(c.value));
  for (const auto& t : m.textures()) {
    // A slot may hold a plain texture or a render texture. The plain one is looked at first, and
    // "unset" is printed only if neither is there.
    const engine::Asset* held = t.texture.get();
    if (!held) held = t.renderTexture.get();
    fmt::print("  {} = {} offset ({:g}, {:g}) scale ({:g}, {:g})\n", t.name,
               held ? (held->name().empty() ? "(unnamed)" : held->name()) : "unset", t.offset.x,
               t.offset.y, t.scale.x, t.scale.y);
  }
}

Outcome printRender(Session& s, const ScriptLine& l) {
  const Words& w = l.words;
  const std::string& what = w[1];
  // Two ways to come back empty: `err` means the line is wrong and ends the command as an error,
  // while `absent` says why there is nothing to show, is printed, and leaves the outcome ok.
  std::string err, absent;
  // Answered before the scene is ensured, because the ambient colour comes from the graphics
  // settings and not from an object.
  if (what == "ambient") {
    fmt::print("ambient {}\n", colorText(engine::graphics().settings().ambientLight()));
    return Outcome::ok();
  }
  if (!s.ensureScene(err)) return Outcome::error(err);
  if (what == "material") {
    if (w.size() != 4) return Outcome::error("usage: print material PATH shared|own[SLOT]");
    engine::Material* m = lookupMaterial(s, w[2], w[3], err, absent);
    // `err` has to be tested before the pointer: a null material with an empty `err` is a normal
    // answer.
    if (!err.empty()) return Outcome::error(err);
    if (!m)
      fmt::print("material {} {}: {}\n", w[2], w[3], absent);
    else
      printMaterial("material " + w[2] + " " + w[3], *m);
    return Outcome::ok();
  }
  if (what == "pixel") {
    // A texture may be named by a varying number of words. lookupTexture starts at index 2 and
    // reports in `used` how many it took, which tells where X and Y begin.
    std::size_t used = 0;
    engine::Texture* t = lookupTexture(s, w, 2, used, err, absent);
    if (!err.empty()) return Outcome::error(err);
    int x = 0, y = 0;
    // With `used` at 2 the line must have 6 words, X at index 4 and Y at 5. The size is compared
    // first, so the two reads stay in range.
    if (w.size() != 2 + used + 2 || !parseInt(w[2 + used], x) || !parseInt(w[3 + used], y))
      return Outcome::error("usage: print pixel TEXTURE X Y");
    if (!t)
      fmt::print("pixel: {}\n", absent);
    else
      fmt::print("pixel ({}, {}) of \"{}\" ({} x {}) = {}\n", x, y, t->name(), t->width(),
                 t->height(), colorText(t->getPixel(x, y)));
    return Outcome::ok();
  }
  if (what == "mesh") {
    // A missing path skips the lookup and leaves `err` empty, which is how the next line chooses
    // between the usage text and the lookup's own message.
    engine::Mesh* m = w.size() >= 3 ? lookupMesh(s, w[2], err) : nullptr;
    if (!m) return Outcome::error(err.empty() ? "usage: print mesh PATH [vertex I]" : err);
    // The triangle list is flat, three entries to a triangle, hence the division: 36 entries are
    // 12 triangles.
    fmt::print("mesh \"{}\": {} vertices, {} triangles\n", m->name(), m->vertexCount(),
               m->triangles().size() / 3);
    int i = 0;
    // The range is checked before either list is indexed. An index that is negative, too large or
    // not a number falls to the branch below, where five words are not three, and gives the usage
    // error.
    if (w.size() == 5 && w[3] == "vertex" && parseInt(w[4], i) && i >= 0 && i < m->vertexCount()) {
      const auto& v = m->vertices()[i];
      const auto& n = m->normals()[i];
      fmt::print("  vertex {} ({:g}, {:g}, {:g}) normal ({:g}, {:g}, {:g})\n", i, v.x, v.y, v.z,
                 n.x, n.y, n.z);
    } else if (w.size() != 3) {
      return Outcome::error("usage: print mesh PATH [vertex I]");
    }
    return Outcome::ok();
  }
  if (what == "renders") {
    // A wrong word count, a missing object and an object without a camera all leave `c` null and
    // share one message.
    engine::GameObject* o = w.size() == 3 ? s.object(w[2]) : nullptr;
    auto* c = o ? o->getComponent<engine::Camera>() : nullptr;
    if (!c) return Outcome::error("usage: print renders PATH (a camera)");
    fmt::print("renders of {} = {}\n", w[2], c->renderCount());
    return Outcome::ok();
  }
  return Outcome::error("unknown print " + what);
}

Outcome printClassFields(Session& s, const std::string& word) {
  // The caller has already checked that the word contains "::", so `sep` is a real position here.
  const auto sep = word.find("::");
  // True when nothing follows the separator: in "Car::" it is at 3 and the size is 5. The whole
  // type is then listed.
  if (sep + 2 == word.size()) {
    const engine::TypeInfo* t = s.engine().types().find(word.substr(0, sep));
    if (!t) return Outcome::error("no class-wide fields of " + word.substr(0, sep));
    fmt::print("{} class-wide fields\n", t->name());
    // Starts at the named type and goes up through its bases, so inherited class-wide fields are
    // listed as well, the type's own first.
    for (const engine::TypeInfo* b = t; b; b = b->base())
      for (const engine::ClassFieldInfo& f : b->classFields()) {
        // A null address means that the field's record does not exist yet, so the codec is not
        // called for it.
        const void* at = f.address();
        fmt::print("  {} = {}\n", f.name, at ? f.codec->toText(at) : "(does not exist yet)");
      }
    return Outcome::ok();
  }
  FieldSlot slot;
  std::string err;
  if (!resolveClassField(s, word, slot, err)) return Outcome::error(err);
  if (slot.address)
    fmt::print("{} = {}\n", word, slot.codec->toText(slot.address));
  else
    fmt::print("{}: {} does not exist yet\n", word, word.substr(0, word.find("::")));
  return Outcome::ok();
}

CommandFn printCommand(CommandFn plain) {
  return [plain](Session& s, const ScriptLine& l) -> Outcome {
    const Words& w = l.words;
    // The first argument decides the form: a word with "::" is class-wide, a leading "/" is an
    // object path, and the rest are topics such as `material`. The class-wide test comes first, so
    // it wins for a word that has both.
    if (isClassFieldWord(w[1])) {
      if (w.size() != 2) return Outcome::error("usage: print TYPE:: | print TYPE::FIELD");
      return printClassFields(s, w[1]);
    }
    if (!w[1].empty() && w[1][0] == '/') {
      // A path alone keeps its earlier meaning and prints the whole object. One more word picks a
      // single field or list element.
      if (w.size() == 2) return plain(s, l);
      if (w.size() != 3) return Outcome::error("usage: print PATH [TYPE.FIELD]");
      std::string err;
      if (!s.ensureScene(err)) return Outcome::error(err);
      FieldSlot slot;
      if (!resolveField(s, w[1], w[2], slot, err)) return Outcome::error(err);
      fmt::print("{} {} = {}\n", w[1], w[2], slot.codec->toText(slot.address));
      return Outcome::ok();
    }
    // A path written without its leading slash ends up here as well and is reported as an unknown
    // print.
    return printRender(s, l);
  };
}

}  // namespace

void addRenderLanguage(Language& lang) {
  constexpr std::size_t kMany = 64;
  // addCoreLanguage must have run before this. Indexing the table would otherwise create an empty
  // entry, and the wrapper would hold no command to pass lines on to.
  CommandSpec& set = lang.commands["set"];
  // The new entry is built from the old run function and usage text before it replaces them, so
  // both forms stay listed. The minimum drops to 3 for `set TYPE::FIELD VALUE`.
  set = {setCommand(set.run), 3, 4, set.usage + " | set TYPE::FIELD VALUE"};
  CommandSpec& print = lang.commands["print"];
  print = {printCommand(print.run), 2, kMany,
           print.usage +
               " | print TYPE::[FIELD] | print PATH TYPE.FIELD[N] | print material|"
               "pixel|mesh|renders|ambient ..."};
  addRenderConditions(lang);
}

}  // namespace play
