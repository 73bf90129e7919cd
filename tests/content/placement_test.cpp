// Every component type the game's three subsystems register stands in a shipped scene or in a
// template that scenes and code place: nothing the game defines is left out of the game.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "frontend/register.h"
#include "levelplay/register.h"
#include "sceneeffects/register.h"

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

void collect(const engine::ContentDef& def, std::set<std::string>& found) {
  for (int i = 0; i < static_cast<int>(def.nodes.size()); ++i)
    for (const engine::ComponentDef& c : def.componentsOf(i)) found.insert(c.typeName);
}

TEST(Placement, EveryComponentOfTheGameStandsInAShippedSceneOrTemplate) {
  testcommon::GameRig rig(testcommon::shippedContent());
  engine::ContentStore& content = rig.engine().scenes().content();
  std::set<std::string> found;
  std::vector<engine::LoadError> errors;
  for (const std::string& scene : rig.engine().scenes().buildList()) {
    const engine::ContentDef* def = content.scene(scene, errors);
    ASSERT_TRUE(def) << scene << ": " << testcommon::describe(errors);
    collect(*def, found);
  }
  for (const auto& entry : fs::directory_iterator(fs::path(content.dir()) / "templates")) {
    if (entry.path().extension() != ".json") continue;
    const engine::ContentDef* def = content.templ(entry.path().stem().string(), errors);
    ASSERT_TRUE(def) << entry.path() << ": " << testcommon::describe(errors);
    collect(*def, found);
  }
  std::vector<std::string> missing;
  for (const std::string& type : subsystemTypes())
    if (!found.count(type) && !kNotPlaced.count(type)) missing.push_back(type);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  for (const std::string& type : kNotPlaced)
    EXPECT_FALSE(found.count(type)) << type << " is placed now: take it off the list";
}

}  // namespace
}  // namespace contenttest
