/*
 * Turns scene and template files into flat ContentDef tables: nodes, components and fields in
 * separate lists that refer to each other by index. A file is read to JSON, its objects are parsed
 * depth first, with placed templates loaded through the cache and copied in, and then the field
 * values are decoded into scratch components as a check. Problems are gathered in one error list,
 * and a file that adds any is refused whole, so the caches hold only definitions that passed. A
 * node's components form one unbroken run, as do a component's fields, which dictates the order of
 * appending.
 */
#include "platform/core/content_store.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/core/def_resolver.h"
#include "platform/core/field_traits.h"
#include "platform/core/scene_section.h"
#include "platform/core/type_info.h"
#include "platform/services/json_text.h"

namespace engine {

namespace {

constexpr const char* kObjectKeys[] = {"name",       "tag",      "layer",    "active",
                                       "keep",       "position", "rotation", "scale",
                                       "components", "children", "template"};

// The objects inside `j` (a field's value) that repeat a key, in text order.
void duplicatesInside(const nlohmann::json& j, const JsonText& text,
                      std::vector<const nlohmann::json*>& out) {
  if (text.duplicatesOf(j)) out.push_back(&j);
  if (!j.is_structured()) return;
  // Nesting is bounded by the reader, so this recursion is too.
  for (const auto& v : j) duplicatesInside(v, text, out);
}

// A reader's "FILE:LINE: what" or "FILE: what" as a load error; FILE:LINE stays the file.
LoadError fileError(const std::string& file, const std::string& err) {
  // The search starts past the file name, so a ": " inside the name does not split it. For file
  // "a.json", the text "a.json:4: bad" gives file "a.json:4" and message "bad"; with no separator
  // the whole text becomes the file and the message stays empty.
  const auto split = std::min(err.find(": ", file.size()), err.size());
  return {err.substr(0, split), "", "", err.substr(std::min(split + 2, err.size()))};
}

// Appends the components of template node `from` as those of node `to` of `def`.
void copyComponents(ContentDef& def, const ContentDef& templ, int from, int to) {
  // Node `to` must exist already. Its componentCount came over with the copied ObjectDef, so only
  // the start of the run is set.
  def.nodes[to].firstComponent = static_cast<int>(def.components.size());
  for (const ComponentDef& c : templ.componentsOf(from)) {
    ComponentDef copy = c;
    // The copy still holds the template's field index; it must point at the end of this
    // definition's fields before the values are appended there.
    copy.firstField = static_cast<int>(def.fields.size());
    const auto values = templ.fieldsOf(c);
    def.fields.insert(def.fields.end(), values.begin(), values.end());
    def.components.push_back(std::move(copy));
  }
}

}  // namespace

// One file being read: where its errors go and which of its keys repeat.
struct ContentStore::Parse {
  ContentDef& def;
  const std::string& file;
  const JsonText& text;
  std::vector<LoadError>& errors;
  std::shared_ptr<const std::string> source;           // the file's name, shared by its nodes
  std::set<const nlohmann::json::object_t*> reported;  // objects whose repeats were named

  void error(const std::string& path, const std::string& field, const std::string& message) {
    errors.push_back({file, path, field, message});
  }
  // Names the keys `j` repeats, as object keys or as fields of `prefix`.
  void repeats(const nlohmann::json& j, const std::string& path, const std::string& prefix) {
    const auto* d = text.duplicatesOf(j);
    if (!d) return;
    reported.insert(j.get_ptr<const nlohmann::json::object_t*>());
    for (const JsonDuplicate& k : *d) error(path, prefix + k.key, "the key is written twice");
  }
};

ContentStore::ContentStore(TypeRegistry& types, std::string contentDir)
    : types_(types), dir_(std::move(contentDir)) {}

const ContentDef* ContentStore::scene(const std::string& name, std::vector<LoadError>& errors) {
  if (auto it = scenes_.find(name); it != scenes_.end()) return it->second.get();
  const std::string file = dir_ + "/scenes/" + name + ".json";
  auto def = parseFile(file, name, false, errors);
  // Only a successful parse is cached; a failed scene is read again on the next request and
  // reports its errors again.
  if (!def) return nullptr;
  return (scenes_[name] = std::move(def)).get();
}

const ContentDef* ContentStore::templ(const std::string& name, std::vector<LoadError>& errors) {
  if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
  const std::string file = dir_ + "/templates/" + name + ".json";
  // A name is in this set only while its file is being parsed, so meeting it again means a cycle:
  // when A places B and B places A, the second request for A stops here.
  if (expanding_.count(name)) {
    errors.push_back({file, "", "template", "template includes itself"});
    return nullptr;
  }
  // Each template placed inside another nests at least one level deeper.
  if (static_cast<int>(expanding_.size()) >= kMaxObjectDepth) {
    errors.push_back(
        {file, "", "template",
         fmt::format("templates placed inside each other deeper than {} levels", kMaxObjectDepth)});
    return nullptr;
  }
  expanding_.insert(name);
  auto def = parseFile(file, name, true, errors);
  expanding_.erase(name);
  if (!def) return nullptr;
  return (templates_[name] = std::move(def)).get();
}

std::unique_ptr<ContentDef> ContentStore::loadSceneFile(const std::string& file,
                                                        std::vector<LoadError>& errors) {
  // Bypasses the scene cache: each call reads the file anew and the caller owns the result. The
  // scene is named after the file without its extension.
  return parseFile(file, std::filesystem::path(file).stem().string(), false, errors);
}

std::unique_ptr<ContentDef> ContentStore::parseFile(const std::string& file,
                                                    const std::string& name, bool isTemplate,
                                                    std::vector<LoadError>& errors) {
  JsonText text;
  std::string err;
  if (!readJsonText(file, text, err)) {
    errors.push_back(fileError(file, err));
    return nullptr;
  }
  return parseText(text, file, name, isTemplate, errors);
}

std::unique_ptr<ContentDef> ContentStore::parseText(const JsonText& text, const std::string& file,
                                                    const std::string& name, bool isTemplate,
                                                    std::vector<LoadError>& errors) {
  // The list may already hold errors of other files, so success is judged by growth from this
  // size, not by emptiness.
  const std::size_t before = errors.size();
  try {
    const nlohmann::json& j = text.value;
    auto def = std::make_unique<ContentDef>();
    def->name = name;
    def->file = file;
    def->isTemplate = isTemplate;
    if (!j.is_object()) {
      errors.push_back({file, "", "", "expected a JSON object at the top"});
      return nullptr;
    }
    Parse p{*def, file, text, errors, std::make_shared<const std::string>(file), {}};
    p.repeats(j, "", "");
    if (isTemplate) {
      const auto it = j.find("object");
      if (it == j.end() || !it->is_object()) {
        errors.push_back({file, "", "object", "a template holds one \"object\""});
        return nullptr;
      }
      // Parent -1 makes a root. Base -1 marks nodes written in this file, which the loop below
      // sets to 0; nodes copied from a placed template already have a base of their own.
      parseObject(p, *it, -1, -1);
      // The template's own nodes resolve relative paths from its root.
      for (auto& n : def->nodes)
        if (n.base < 0) n.base = 0;
    } else {
      const auto it = j.find("objects");
      if (it == j.end() || !it->is_array()) {
        errors.push_back({file, "", "objects", "a scene holds a list \"objects\""});
        return nullptr;
      }
      for (const auto& o : *it) parseObject(p, o, -1, -1);
      for (const auto& [key, section] : sections_) {
        const auto sit = j.find(key);
        if (sit == j.end()) continue;
        section->check(*sit, file, errors);
        def->sections[key] = *sit;
      }
    }
    // Repeats no check above could place (inside a section, say) still refuse the file.
    for (const auto& [object, keys] : text.duplicates)
      if (!p.reported.count(object))
        for (const JsonDuplicate& k : keys)
          p.error("", k.path.empty() ? k.key : k.path + "." + k.key, "the key is written twice");
    if (errors.size() == before) {
      def->indexNames();
      validate(*def, errors);
    }
    if (errors.size() != before) return nullptr;
    return def;
  } catch (const nlohmann::json::exception& e) {
    errors.push_back({file, "", "", caughtAtGuard(e)});
    return nullptr;
  }
}

// Appends the object and its subtree to the definition, a parent before its children. `parent` is
// -1 for a root, and `base` is the node from which paths written in this file resolve. Errors in
// single keys are recorded and parsing goes on, so one run can name several mistakes; the early
// returns are for entries whose node cannot be built.
void ContentStore::parseObject(Parse& p, const nlohmann::json& j, int parent, int base) {
  ContentDef& def = p.def;
  const std::string parentPath = parent >= 0 ? def.pathOf(parent) : "";
  const int depth = parent >= 0 ? def.nodes[parent].depth + 1 : 1;
  if (!j.is_object()) {
    p.error(parentPath, "", "an object must be a JSON object");
    return;
  }
  const auto nameIt = j.find("name");
  const bool named = nameIt != j.end() && nameIt->is_string();
  const std::string name = named ? nameIt->get<std::string>() : std::string();
  const std::string where = parentPath + "/" + (name.empty() ? "?" : name);
  if (depth > kMaxObjectDepth) {
    p.error(where, "", fmt::format("objects nested deeper than {} levels", kMaxObjectDepth));
    return;
  }
  p.repeats(j, where, "");
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const char* k : kObjectKeys) known = known || it.key() == k;
    if (!known) p.error(where, it.key(), "unknown object key");
  }

  // The place this object is about to take. A placed template's root lands on the same index, so
  // the code after both branches treats the two cases alike.
  const int index = static_cast<int>(def.nodes.size());
  const ContentDef* placed = nullptr;
  if (const auto t = j.find("template"); t != j.end()) {
    // A placed template: its tree, renamed and posed by this entry.
    if (!t->is_string()) {
      p.error(where, "template", "expected a template name, got " + detail::jsonTypeName(*t));
      return;
    }
    const std::string tname = t->get<std::string>();
    const ContentDef* tdef = templ(tname, p.errors);
    if (!tdef) {
      p.error(where, "template", "template \"" + tname + "\" cannot be used");
      return;
    }
    for (const ObjectDef& src : tdef->nodes) {
      // A node at depth 3 in the template, placed by an entry at depth 5, lands at 7, because the
      // template's root, depth 1, takes the entry's own place. The depths are checked before the
      // first node is copied.
      if (src.depth + depth - 1 > kMaxObjectDepth) {
        p.error(where, "template",
                fmt::format("template \"{}\" nests objects deeper than {} levels here", tname,
                            kMaxObjectDepth));
        def.nodes.resize(index);
        return;
      }
    }
    for (const ObjectDef& src : tdef->nodes) {
      ObjectDef copy = src;
      // Indices inside the template shift by the place of its root: with index 10, template node 2
      // with parent 1 becomes node 12 with parent 11. The root takes the entry's parent instead.
      copy.parent = src.parent < 0 ? parent : src.parent + index;
      for (int& c : copy.children) c += index;
      // A parsed template leaves no base negative, so the shift keeps each node resolving paths
      // from the root of the template it was written in.
      copy.base = src.base + index;
      copy.depth = src.depth + depth - 1;
      def.nodes.push_back(std::move(copy));
    }
    // The root's components first: those this entry adds must follow them directly.
    copyComponents(def, *tdef, 0, index);
    placed = tdef;
  } else {
    ObjectDef node;
    node.parent = parent;
    node.base = base;
    node.file = p.source;
    node.depth = depth;
    node.firstComponent = static_cast<int>(def.components.size());
    def.nodes.push_back(std::move(node));
  }
  if (parent >= 0)
    def.nodes[parent].children.push_back(index);
  else
    def.roots.push_back(index);

  // Taken only after the nodes above were appended, because adding nodes may move them.
  // parseComponents adds none, but the loop over the children does, so `n` must not be used from
  // there on.
  ObjectDef& n = def.nodes[index];
  if (nameIt != j.end()) {
    if (!named)
      p.error(where, "name", "expected text, got " + detail::jsonTypeName(*nameIt));
    else
      n.name = name;
  } else if (!j.contains("template")) {
    // Only a placed template may leave the name out; it then keeps the name of the template's
    // root.
    p.error(where, "name", "every object needs a name");
  }
  // The keys below change the node only when they are written, so a placed template otherwise
  // keeps its root's tag, layer, flags and pose.
  if (const auto tag = j.find("tag"); tag != j.end()) {
    if (!tag->is_string())
      p.error(where, "tag", "expected text, got " + detail::jsonTypeName(*tag));
    else
      n.tag = tag->get<std::string>();
  }
  if (const auto layer = j.find("layer"); layer != j.end()) {
    std::int64_t v = 0;
    std::string err;
    if (!layer->is_number_integer() || !detail::readWhole(*layer, 0, 31, v, err))
      p.error(where, "layer",
              "expected a whole number from 0 to 31, got " + jsonForMessage(*layer));
    else
      n.layer = static_cast<int>(v);
  }
  if (j.contains("keep") && parent >= 0)
    p.error(where, "keep", "only root objects are kept across scene loads");
  for (const char* flag : {"active", "keep"}) {
    const auto it = j.find(flag);
    if (it == j.end()) continue;
    if (!it->is_boolean())
      p.error(where, flag, "expected true or false, got " + detail::jsonTypeName(*it));
    else
      (std::string(flag) == "active" ? n.active : n.keep) = it->get<bool>();
  }
  const std::pair<const char*, Vec3*> vecs[] = {
      {"position", &n.position}, {"rotation", &n.rotation}, {"scale", &n.scale}};
  for (auto [key, out] : vecs) {
    const auto it = j.find(key);
    std::string err;
    if (it != j.end() && !detail::readFloats(*it, &(*out)[0], 3, err)) p.error(where, key, err);
  }
  if (const auto comps = j.find("components"); comps != j.end()) {
    if (!comps->is_array())
      p.error(where, "components", "expected a list, got " + detail::jsonTypeName(*comps));
    else
      parseComponents(p, *comps, index, where);
  }
  // The template's other nodes get their components only after this entry has added its own to the
  // root. If the root brings 2 and the entry adds 1, the root's run is 3 long and node 1 starts
  // right after it; copying earlier would put foreign components inside that run.
  if (placed) {
    for (int k = 1; k < static_cast<int>(placed->nodes.size()); ++k)
      copyComponents(def, *placed, k, index + k);
  }
  if (const auto children = j.find("children"); children != j.end()) {
    if (!children->is_array()) {
      p.error(where, "children", "expected a list, got " + detail::jsonTypeName(*children));
    } else {
      // Children written in this file resolve their paths in this file.
      for (const auto& c : *children) parseObject(p, c, index, base);
    }
  }
}

// The run of node `index` must be the last in the component list when this is called, since new
// components are appended and only the node's count is raised. An entry without a type is reported
// and skipped.
void ContentStore::parseComponents(Parse& p, const nlohmann::json& comps, int index,
                                   const std::string& where) {
  for (const auto& c : comps) {
    const auto type = c.is_object() ? c.find("type") : c.end();
    if (!c.is_object() || type == c.end() || !type->is_string()) {
      p.error(where, "components", "each component needs a \"type\"");
      continue;
    }
    ComponentDef cd;
    cd.typeName = type->get<std::string>();
    p.repeats(c, where, cd.typeName + ".");
    if (!p.text.duplicates.empty()) {
      std::vector<const nlohmann::json*> inside;
      for (auto it = c.begin(); it != c.end(); ++it) {
        inside.clear();
        duplicatesInside(it.value(), p.text, inside);
        for (const nlohmann::json* o : inside) {
          p.reported.insert(o->get_ptr<const nlohmann::json::object_t*>());
          for (const JsonDuplicate& d : *p.text.duplicatesOf(*o))
            p.error(where, cd.typeName + "." + it.key(), d.key + ": the key is written twice");
        }
      }
    }
    // An unknown type or field is stored with a null pointer and not reported here; validate names
    // it together with the object's path.
    cd.type = types_.find(cd.typeName);
    cd.firstField = static_cast<int>(p.def.fields.size());
    for (auto it = c.begin(); it != c.end(); ++it) {
      if (it.key() == "type") continue;
      p.def.fields.push_back({it.key(), cd.type ? cd.type->field(it.key()) : nullptr, it.value()});
    }
    cd.fieldCount = static_cast<int>(p.def.fields.size()) - cd.firstField;
    p.def.components.push_back(std::move(cd));
    ++p.def.nodes[index].componentCount;
  }
}

// Checks component counts, one-per-object types, required fields and values, and goes on after an
// error so that a file's mistakes come out together. Values are decoded by the fields' own codecs
// into a scratch component that is never attached to an object.
void ContentStore::validate(ContentDef& def, std::vector<LoadError>& errors) {
  DefResolver resolver(def, types_, this);
  // Per type, once: a throwaway instance that takes the decoded values, and the required fields.
  struct Checker {
    std::unique_ptr<Component> scratch;
    std::vector<const FieldInfo*> required;
  };
  std::unordered_map<const TypeInfo*, Checker> checkers;
  for (int i = 0; i < static_cast<int>(def.nodes.size()); ++i) {
    const ObjectDef& n = def.nodes[i];
    auto fail = [&](std::string field, std::string message) {
      errors.push_back({*n.file, def.pathOf(i), std::move(field), std::move(message)});
    };
    resolver.setNode(i);
    const auto comps = def.componentsOf(i);
    if (comps.size() > static_cast<std::size_t>(kMaxComponentsPerObject)) {
      fail("components", fmt::format("{} components; an object carries at most {}", comps.size(),
                                     kMaxComponentsPerObject));
      continue;
    }
    // Named once per object and type, however many copies there are.
    std::set<const TypeInfo*> named;
    for (std::size_t a = 0; a < comps.size(); ++a) {
      // The walk includes base types, so two different types conflict when they share a
      // one-per-object base: if A and B both derive from one, the later of the two is reported.
      for (const TypeInfo* one = comps[a].type; one; one = one->base()) {
        if (!one->onePerObject() || named.count(one)) continue;
        for (std::size_t b = 0; b < a; ++b) {
          if (comps[b].type && comps[b].type->isA(*one)) {
            fail(comps[a].typeName, "an object carries at most one " + one->name());
            named.insert(one);
            break;
          }
        }
      }
    }
    for (const ComponentDef& c : comps) {
      if (!c.type) {
        fail("type", "unknown component type \"" + c.typeName + "\"");
        continue;
      }
      if (!c.type->creatable()) {
        fail("type", "\"" + c.typeName + "\" cannot be placed");
        continue;
      }
      Checker& check = checkers[c.type];
      if (!check.scratch) {
        check.scratch = c.type->create();
        for (const FieldInfo* f : c.type->allFields())
          if (f->required) check.required.push_back(f);
      }
      const auto values = def.fieldsOf(c);
      for (const FieldInfo* f : check.required) {
        const auto it = std::find_if(values.begin(), values.end(),
                                     [f](const FieldDef& d) { return d.info == f; });
        // A required field counts as missing when it is absent, null or an empty text; 0 and false
        // count as set.
        if (it == values.end() || it->value.is_null() ||
            (it->value.is_string() && it->value.get_ref<const std::string&>().empty()))
          fail(c.typeName + "." + f->name, "required, but not set");
      }
      for (const FieldDef& d : values) {
        if (!d.info) {
          fail(c.typeName + "." + d.key, "unknown field");
          continue;
        }
        if (!d.info->sceneSettable) {
          fail(c.typeName + "." + d.key, "not settable from a scene");
          continue;
        }
        std::string err;
        if (!d.info->codec->fromJson(d.info->address(*check.scratch), d.value, resolver, err))
          fail(c.typeName + "." + d.key, err);
      }
    }
  }
}

void ContentStore::addSection(std::string key, SceneSection& section) {
  // The store keeps only a pointer, so the section must outlive its use here. Adding a key again
  // replaces the earlier section, and files already parsed are not checked against the new one.
  sections_[std::move(key)] = &section;
}

bool ContentStore::hasAsset(std::string_view kind, std::string_view name) {
  if (!assetsLoaded_) {
    // Set before reading, so a missing or unreadable list is not tried again.
    assetsLoaded_ = true;
    const std::string file = dir_ + "/assets.json";
    nlohmann::json j;
    std::string err;
    if (std::filesystem::exists(file) && readJsonFile(file, j, err) && j.is_object()) {
      assetsListed_ = true;
      // Each text in a list is stored under its kind: {"clips": ["horn"]} gives "clips/horn".
      // Values that are not lists, and entries that are not texts, are passed over.
      for (auto it = j.begin(); it != j.end(); ++it)
        if (it.value().is_array())
          for (const auto& a : it.value())
            if (a.is_string()) assets_.insert(it.key() + "/" + a.get<std::string>());
    }
  }
  // Without a usable list no name can be called missing, so any name is accepted.
  if (!assetsListed_) return true;
  return assets_.count(std::string(kind) + "/" + std::string(name)) > 0;
}

}  // namespace engine
