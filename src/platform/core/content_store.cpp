#include "platform/core/content_store.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/core/def_resolver.h"
#include "platform/core/scene_section.h"
#include "platform/core/type_info.h"

namespace engine {

namespace {

constexpr const char* kObjectKeys[] = {"name",       "tag",      "layer",    "active",
                                       "keep",       "position", "rotation", "scale",
                                       "components", "children", "template"};

bool readVec3(const nlohmann::json& j, Vec3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  for (int i = 0; i < 3; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return isFinite(out);
}

// Appends the components of template node `from` as those of node `to` of `def`.
void copyComponents(ContentDef& def, const ContentDef& templ, int from, int to) {
  def.nodes[to].firstComponent = static_cast<int>(def.components.size());
  for (const ComponentDef& c : templ.componentsOf(from)) {
    ComponentDef copy = c;
    copy.firstField = static_cast<int>(def.fields.size());
    const auto values = templ.fieldsOf(c);
    def.fields.insert(def.fields.end(), values.begin(), values.end());
    def.components.push_back(std::move(copy));
  }
}

}  // namespace

ContentStore::ContentStore(TypeRegistry& types, std::string contentDir)
    : types_(types), dir_(std::move(contentDir)) {}

const ContentDef* ContentStore::scene(const std::string& name, std::vector<LoadError>& errors) {
  if (auto it = scenes_.find(name); it != scenes_.end()) return it->second.get();
  const std::string file = dir_ + "/scenes/" + name + ".json";
  auto def = parseFile(file, name, false, errors);
  if (!def) return nullptr;
  return (scenes_[name] = std::move(def)).get();
}

const ContentDef* ContentStore::templ(const std::string& name, std::vector<LoadError>& errors) {
  if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
  const std::string file = dir_ + "/templates/" + name + ".json";
  if (expanding_.count(name)) {
    errors.push_back({file, "", "template", "template includes itself"});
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
  return parseFile(file, std::filesystem::path(file).stem().string(), false, errors);
}

std::unique_ptr<ContentDef> ContentStore::parseFile(const std::string& file,
                                                    const std::string& name, bool isTemplate,
                                                    std::vector<LoadError>& errors) {
  nlohmann::json j;
  std::string err;
  if (!readJsonFile(file, j, err)) {
    errors.push_back({file, "", "", err.substr(err.find(": ") + 2)});
    errors.back().file = err.substr(0, err.find(": "));
    return nullptr;
  }
  auto def = std::make_unique<ContentDef>();
  def->name = name;
  def->file = file;
  def->isTemplate = isTemplate;
  const std::size_t before = errors.size();
  const auto source = std::make_shared<const std::string>(file);
  if (!j.is_object()) {
    errors.push_back({file, "", "", "expected a JSON object at the top"});
    return nullptr;
  }
  if (isTemplate) {
    if (!j.contains("object") || !j["object"].is_object()) {
      errors.push_back({file, "", "object", "a template holds one \"object\""});
      return nullptr;
    }
    parseObject(*def, j["object"], -1, -1, source, errors);
    if (!def->nodes.empty()) {
      // The template's own nodes resolve relative paths from its root.
      for (auto& n : def->nodes)
        if (n.base < 0) n.base = 0;
    }
  } else {
    if (!j.contains("objects") || !j["objects"].is_array()) {
      errors.push_back({file, "", "objects", "a scene holds a list \"objects\""});
      return nullptr;
    }
    for (auto& o : j["objects"]) parseObject(*def, o, -1, -1, source, errors);
    for (const auto& [key, section] : sections_) {
      if (!j.contains(key)) continue;
      section->check(j[key], file, errors);
      def->sections[key] = j[key];
    }
  }
  if (errors.size() == before) {
    def->indexNames();
    validate(*def, errors);
  }
  if (errors.size() != before) return nullptr;
  return def;
}

void ContentStore::parseObject(ContentDef& def, nlohmann::json& entry, int parent, int base,
                               const std::shared_ptr<const std::string>& source,
                               std::vector<LoadError>& errors) {
  const std::string& file = *source;
  const nlohmann::json& j = entry;  // read only; the components are moved out at the end
  // The object's path, spelt out only for an error.
  auto where = [&] {
    const auto name = j.find("name");
    const bool named = name != j.end() && name->is_string() && *name != "";
    return (parent >= 0 ? def.pathOf(parent) : "") + "/" +
           (named ? name->get<std::string>() : std::string("?"));
  };
  if (!j.is_object()) {
    errors.push_back(
        {file, parent >= 0 ? def.pathOf(parent) : "", "", "an object must be a JSON object"});
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const char* k : kObjectKeys) known = known || it.key() == k;
    if (!known) errors.push_back({file, where(), it.key(), "unknown object key"});
  }

  const int index = static_cast<int>(def.nodes.size());
  const ContentDef* placed = nullptr;
  if (j.contains("template")) {
    // A placed template: its tree, renamed and posed by this entry.
    if (!j["template"].is_string()) {
      errors.push_back({file, where(), "template", "expected a template name"});
      return;
    }
    const std::string tname = j["template"].get<std::string>();
    const ContentDef* t = templ(tname, errors);
    if (!t) {
      errors.push_back({file, where(), "template", "template \"" + tname + "\" cannot be used"});
      return;
    }
    for (const ObjectDef& src : t->nodes) {
      ObjectDef copy = src;
      copy.parent = src.parent < 0 ? parent : src.parent + index;
      for (int& c : copy.children) c += index;
      copy.base = src.base + index;
      def.nodes.push_back(std::move(copy));
    }
    // The root's components first: those this entry adds must follow them directly.
    copyComponents(def, *t, 0, index);
    placed = t;
  } else {
    ObjectDef node;
    node.parent = parent;
    node.base = base;
    node.file = source;
    node.firstComponent = static_cast<int>(def.components.size());
    def.nodes.push_back(std::move(node));
  }
  if (parent >= 0)
    def.nodes[parent].children.push_back(index);
  else
    def.roots.push_back(index);

  ObjectDef& n = def.nodes[index];
  if (j.contains("name")) {
    if (!j["name"].is_string())
      errors.push_back({file, where(), "name", "expected text"});
    else
      n.name = j["name"].get<std::string>();
  } else if (!j.contains("template")) {
    errors.push_back({file, where(), "name", "every object needs a name"});
  }
  if (j.contains("tag")) {
    if (!j["tag"].is_string())
      errors.push_back({file, where(), "tag", "expected text"});
    else
      n.tag = j["tag"].get<std::string>();
  }
  if (j.contains("layer")) {
    if (!j["layer"].is_number_integer() || j["layer"].get<int>() < 0 || j["layer"].get<int>() > 31)
      errors.push_back({file, where(), "layer", "expected a whole number from 0 to 31"});
    else
      n.layer = j["layer"].get<int>();
  }
  if (j.contains("keep") && parent >= 0)
    errors.push_back({file, where(), "keep", "only root objects are kept across scene loads"});
  for (const char* flag : {"active", "keep"}) {
    if (!j.contains(flag)) continue;
    if (!j[flag].is_boolean())
      errors.push_back({file, where(), flag, "expected true or false"});
    else
      (std::string(flag) == "active" ? n.active : n.keep) = j[flag].get<bool>();
  }
  const std::pair<const char*, Vec3*> vecs[] = {
      {"position", &n.position}, {"rotation", &n.rotation}, {"scale", &n.scale}};
  for (auto [key, out] : vecs) {
    if (j.contains(key) && !readVec3(j[key], *out))
      errors.push_back({file, where(), key, "expected three finite numbers"});
  }
  if (j.contains("components")) {
    nlohmann::json& comps = entry["components"];
    if (!comps.is_array()) {
      errors.push_back({file, where(), "components", "expected a list"});
    } else {
      for (nlohmann::json& c : comps) {
        ComponentDef cd;
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
          errors.push_back({file, where(), "components", "each component needs a \"type\""});
          continue;
        }
        cd.typeName = c["type"].get<std::string>();
        cd.type = types_.find(cd.typeName);
        cd.firstField = static_cast<int>(def.fields.size());
        for (auto it = c.begin(); it != c.end(); ++it) {
          if (it.key() == "type") continue;
          // The values move out: the document is freed once parsed.
          def.fields.push_back(
              {it.key(), cd.type ? cd.type->field(it.key()) : nullptr, std::move(it.value())});
        }
        cd.fieldCount = static_cast<int>(def.fields.size()) - cd.firstField;
        def.components.push_back(std::move(cd));
        ++def.nodes[index].componentCount;
      }
    }
  }
  if (placed) {
    for (int k = 1; k < static_cast<int>(placed->nodes.size()); ++k)
      copyComponents(def, *placed, k, index + k);
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) {
      errors.push_back({file, where(), "children", "expected a list"});
    } else {
      // Children written in this file resolve their paths in this file.
      for (nlohmann::json& c : entry["children"]) parseObject(def, c, index, base, source, errors);
    }
  }
  // Freed now, while still in the cache, rather than in a walk of the whole document later.
  entry = nullptr;
}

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
    for (const ComponentDef& c : def.componentsOf(i)) {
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
      for (const FieldInfo* f : check.required) {
        const auto values = def.fieldsOf(c);
        const auto it = std::find_if(values.begin(), values.end(),
                                     [f](const FieldDef& d) { return d.info == f; });
        if (it == values.end() || it->value.is_null() ||
            (it->value.is_string() && it->value.get_ref<const std::string&>().empty()))
          fail(c.typeName + "." + f->name, "required, but not set");
      }
      for (const FieldDef& d : def.fieldsOf(c)) {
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
  sections_[std::move(key)] = &section;
}

bool ContentStore::hasAsset(std::string_view kind, std::string_view name) {
  if (!assetsLoaded_) {
    assetsLoaded_ = true;
    const std::string file = dir_ + "/assets.json";
    nlohmann::json j;
    std::string err;
    if (std::filesystem::exists(file) && readJsonFile(file, j, err) && j.is_object()) {
      assetsListed_ = true;
      for (auto it = j.begin(); it != j.end(); ++it)
        if (it.value().is_array())
          for (const auto& a : it.value())
            if (a.is_string()) assets_.insert(it.key() + "/" + a.get<std::string>());
    }
  }
  if (!assetsListed_) return true;
  return assets_.count(std::string(kind) + "/" + std::string(name)) > 0;
}

}  // namespace engine
