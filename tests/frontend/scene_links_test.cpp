// The front-end scenes: every shipped one loads and stands where the build list says, and a
// scene that lacks a link its component needs is refused naming the file, the object and
// the field.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/support/frontend_rig.h"

namespace frontendtest {
namespace {

// The object path and the field must match exactly. The file is compared by its ending, so
// "unlinked.json" matches whatever folder the content lies in, and the message needs only to
// contain the given text.
bool hasError(const std::vector<engine::LoadError>& errors, const std::string& file,
              const std::string& path, const std::string& field, const std::string& message) {
  return std::any_of(errors.begin(), errors.end(), [&](const engine::LoadError& e) {
    return e.file.ends_with(file) && e.objectPath == path && e.field == field &&
           e.message.find(message) != std::string::npos;
  });
}

// Starts each error on a new line for use in failure messages; an empty list gives an empty
// string.
std::string listed(const std::vector<engine::LoadError>& errors) {
  std::string s;
  for (const auto& e : errors) s += "\n  " + e.text();
  return s;
}

TEST(ShippedScenes, EveryFrontEndSceneLoads) {
  for (const char* scene : {"splash", "showroom", "main_scene", "loadingscene", "MainMenu",
                            "levelpage", "simplemenu", "playmenu", "suvpage"}) {
    const auto errors = loadErrors(scene);
    EXPECT_TRUE(errors.empty()) << scene << listed(errors);
  }
}

TEST(ShippedScenes, TheBuildListPutsTheSplashFirstAndTheLevelTwice) {
  FrontendRig rig("splash");
  const auto& build = rig.e().scenes().buildList();
  // Stops the test before the fixed indexes below could read past the end of a shorter list.
  ASSERT_GE(build.size(), 4u);
  EXPECT_EQ(build[0], "splash");
  EXPECT_EQ(build[1], "showroom");
  EXPECT_EQ(build[2], "level");
  EXPECT_EQ(build[3], "level");
  for (const char* scene : {"main_scene", "loadingscene", "MainMenu"})
    EXPECT_NE(std::find(build.begin(), build.end(), scene), build.end()) << scene;
}

// Every link each component needs, all left out of one fixture scene.
struct Unlinked {
  // The object in the fixture scene that carries the component.
  const char* path;
  // The component's type name, which is also the first half of the field name in each error.
  const char* type;
  std::vector<const char*> fields;
};

TEST(MissingLinks, AComponentWithoutItsLinksRefusesTheSceneNamingEach) {
  // Shared by two component types that need the same 21 links, so a change here alters the
  // expectation for both.
  const std::vector<const char*> menu = {
      "loadinitems",   "rotate1",    "rotate2",      "camer1",        "camera2",
      "menuitems",     "playbnis1",  "firstlvl8",    "secondlvl16",   "nextlvlsare",
      "previoulvlare", "backbtnis",  "level1camera", "level16camera", "settingpanalactive",
      "exitdialog",    "soundbtnis", "soundopn",     "soundclose",    "btnsteering",
      "obj12"};
  const Unlinked cases[] = {
      {"/menu", "lodingcntrl", menu},
      {"/returnmenu", "levelsel", menu},
      {"/levelscreen",
       "mainmenuscrpt",
       {"camera2", "menuitems", "playbnis1", "firstlvl8", "secondlvl16", "nextlvlsare",
        "previoulvlare", "backbtnis", "settingpanalactive", "exitdialog", "obj12"}},
      {"/simplemenu",
       "mainmenucntrl",
       {"loadinitems", "camer1", "camera2", "menuitems", "firstlvl8", "secondlvl16", "nextlvlsare",
        "previoulvlare", "backbtnis", "level1camera", "level16camera"}},
      {"/levelpage",
       "levelSelectionis",
       {"rotate1", "rotate2", "loadinitems", "firstlvl8", "obj", "backbtnis", "levels",
        "locksimg"}},
      {"/splash", "splashloded", {"rotate1", "rotate2", "camer1", "loadinitems"}},
      {"/playmenu",
       "main_menucontrol",
       {"ExitDialogue", "loadingbar", "Sound_Button", "Sound_On", "Sound_Off"}},
  };
  // One load has to report every missing link, since all cases are checked against this single
  // list.
  const auto errors = loadErrors("unlinked", fixtureContent());
  std::size_t expected = 0;
  for (const Unlinked& c : cases) {
    for (const char* f : c.fields)
      EXPECT_TRUE(hasError(errors, "unlinked.json", c.path, std::string(c.type) + "." + f,
                           "required, but not set"))
          << c.type << "." << f << listed(errors);
    // The fields add up to 2 * 21 + 11 + 11 + 8 + 4 + 5 = 81. Comparing that sum with the number
    // of errors also catches a link that is wrongly required, which the search for each field
    // would miss.
    expected += c.fields.size();
  }
  // The rest are state, and the loading screen and the SUV page have no links.
  EXPECT_EQ(errors.size(), expected) << listed(errors);
}

TEST(MissingLinks, LinksMustCarryTheComponentsTheyAreUsedFor) {
  const struct {
    const char* path;
    // Written as type and field, joined by a dot.
    const char* field;
    // Part of the expected text. For a list the message starts with the index of the bad entry, so
    // "[1]" means the second button in levels.
    const char* message;
  } cases[] = {
      {"/levelpage", "levelSelectionis.obj", "\"/plain\" has no levelSelectionis"},
      {"/levelpage", "levelSelectionis.levels", "[1]: \"/plain\" has no Button"},
      {"/playmenu", "main_menucontrol.Sound_Button", "\"/plain\" has no Image"},
      {"/playmenu", "main_menucontrol.loadingbar", "no object at \"/nowhere\""},
  };
  const auto errors = loadErrors("wrong_links", fixtureContent());
  for (const auto& c : cases)
    EXPECT_TRUE(hasError(errors, "wrong_links.json", c.path, c.field, c.message))
        << c.field << listed(errors);
  // Exactly one error for each case: links in the scene that are right must not be reported, and a
  // wrong one must not be reported twice.
  EXPECT_EQ(errors.size(), std::size(cases)) << listed(errors);
}

}  // namespace
}  // namespace frontendtest
