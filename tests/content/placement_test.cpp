// Every component type the game's three subsystems register stands in a shipped scene or in a
// template that scenes and code place: nothing the game defines is left out of the game. The
// scenes are those of the build list, those the game loads by name and every scene file.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "frontend/register.h"
#include "levelplay/register.h"
#include "sceneeffects/register.h"
#include "shared/scene_ids.h"

namespace contenttest {
namespace {

namespace fs = std::filesystem;

// Registered but placed in no shipped content, each for its reason.
const std::set<std::string> kNotPlaced = {
    "controlHub",  // the levels drive a car, not a bike: tests/fixtures/controls places it
    "bikeui",      // likewise
};

std::set<std::string> subsystemTypes() {
  engine::TypeRegistry types;
  levelplay::registerTypes(types);
  frontend::registerTypes(types);
  sceneeffects::registerTypes(types);
  std::set<std::string> names;
  for (const auto& t : types.all())
    if (t->creatable()) names.insert(t->name());
  return names;
}

// Where each component type stands: type name to the scenes and templates that place it.
using Placements = std::map<std::string, std::set<std::string>>;

void collect(const engine::ContentDef& def, const std::string& where, Placements& found) {
  for (int i = 0; i < static_cast<int>(def.nodes.size()); ++i)
    for (const engine::ComponentDef& c : def.componentsOf(i)) found[c.typeName].insert(where);
}

const std::vector<std::string> kNamedScenes = {scenes::kMainScene, scenes::kLoadingScene,
                                               scenes::kMainMenu};

// The build list, the scenes loaded by name, and every scene file, each once.
std::set<std::string> everyScene(engine::Engine& engine, const std::string& contentDir) {
  const auto& build = engine.scenes().buildList();
  std::set<std::string> names(build.begin(), build.end());
  names.insert(kNamedScenes.begin(), kNamedScenes.end());
  for (const auto& entry : fs::directory_iterator(fs::path(contentDir) / "scenes"))
    if (entry.path().extension() == ".json" && entry.path().stem() != "build")
      names.insert(entry.path().stem().string());
  return names;
}

TEST(Placement, TheScenesTheGameLoadsByNameAreInTheBuildList) {
  testcommon::GameRig rig(testcommon::shippedContent());
  const auto& build = rig.engine().scenes().buildList();
  for (const std::string& name : kNamedScenes)
    EXPECT_NE(std::find(build.begin(), build.end(), name), build.end()) << name;
}

TEST(Placement, EveryComponentOfTheGameStandsInAShippedSceneOrTemplate) {
  testcommon::GameRig rig(testcommon::shippedContent());
  engine::ContentStore& content = rig.engine().scenes().content();
  Placements found;
  std::vector<engine::LoadError> errors;
  for (const std::string& scene : everyScene(rig.engine(), content.dir())) {
    const engine::ContentDef* def = content.scene(scene, errors);
    ASSERT_TRUE(def) << scene << ": " << testcommon::describe(errors);
    collect(*def, scene, found);
  }
  for (const auto& entry : fs::directory_iterator(fs::path(content.dir()) / "templates")) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    const engine::ContentDef* def = content.templ(name, errors);
    ASSERT_TRUE(def) << entry.path() << ": " << testcommon::describe(errors);
    collect(*def, "template " + name, found);
  }
  // The list a reader checks against the game: every type placed, and where.
  for (const auto& [type, where] : found) {
    std::cout << type << ":";
    const char* sep = " ";
    for (const std::string& w : where) {
      std::cout << sep << w;
      sep = ", ";
    }
    std::cout << "\n";
  }
  std::vector<std::string> missing;
  for (const std::string& type : subsystemTypes())
    if (!found.count(type) && !kNotPlaced.count(type)) missing.push_back(type);
  EXPECT_TRUE(missing.empty()) << "registered but in no scene or template: "
                               << ::testing::PrintToString(missing);
  for (const std::string& type : kNotPlaced)
    EXPECT_FALSE(found.count(type)) << type << " is placed now: take it off the list";
}

}  // namespace
}  // namespace contenttest
