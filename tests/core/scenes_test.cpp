// Scene loads through the build list, kept objects, the loader's checks and templates.

#include <gtest/gtest.h>

#include "core/support/probes.h"

namespace coretest {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::LogLevel;

class Scenes : public ::testing::Test {
 protected:
  // Requests a load and runs the single frame at whose end it applies. A test that begins with
  // this call is therefore at frame 1 afterwards, and its next frame is 2, which the trace numbers
  // below depend on. It differs from the scene manager's own loadNow, which needs no frame and
  // hands back its errors.
  void loadNow(const std::string& name) {
    e_->scenes().load(name);
    e_->frame(0.02f);
    ASSERT_EQ(e_->scenes().current(), name);
  }
  GameObject* at(const std::string& path) const { return rig_.find(path); }
  // Counts records at Error level only, so a text logged at another level does not satisfy the
  // callers.
  int errorsContaining(const std::string& needle) const {
    return rig_.logCount(needle, LogLevel::Error);
  }
  // Declared before e_ because e_ is initialised from it.
  testcommon::TestEngine rig_{probeSetup(testcommon::fixture("core"))};
  Engine* const e_ = &rig_.engine();
};

TEST_F(Scenes, LoadedSceneHasItsObjectsFieldsAndReferences) {
  loadNow("alpha");
  GameObject* root = at("/alphaRoot");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->tag(), "Main");
  EXPECT_EQ(root->layer(), 3);
  const engine::Vec3 pos = root->transform().localPosition();
  EXPECT_EQ(pos, engine::Vec3(1, 2, 3));
  // The angle is compared with a tolerance, while the position and scale must match exactly.
  EXPECT_NEAR(root->transform().localEulerAngles().y, 90, 1e-3);
  EXPECT_EQ(root->transform().localScale(), engine::Vec3(2));
  Probe* p = root->getComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->hits, 3);
  EXPECT_EQ(p->word, "a");
  // other holds an object and peer holds a component, so the two checks cover both kinds of
  // reference a field can have.
  EXPECT_EQ(p->other.get(), at("/alphaRoot/inner"));
  EXPECT_EQ(p->peer.get(), at("/second")->getComponent<Probe>());
  // Without a leading slash a scene path still starts at the scene root.
  EXPECT_EQ(at("/second")->getComponent<Probe>()->other.get(), at("/alphaRoot/dup"));
  // An inactive object is still found by path, and the reference checked above was resolved to it.
  EXPECT_FALSE(at("/alphaRoot/inner")->activeSelf());
  // Scene order is file order, children before later roots.
  EXPECT_EQ(e_->world().find("dup"), at("/alphaRoot/dup"));
  EXPECT_EQ(e_->world().findWithTag("Twin"), at("/alphaRoot/dup"));
  // The build list holds alpha at both 0 and 2. A load by name takes the first.
  EXPECT_EQ(e_->scenes().currentBuildIndex(), 0);
}

TEST_F(Scenes, LoadAppliesAtTheEndOfTheFrameAndNewObjectsStartNextFrame) {
  loadNow("alpha");
  // Drops what was recorded while alpha loaded, so the lists below begin with frame 2.
  trace().clear();
  Probe* second = at("/second")->getComponent<Probe>();
  second->onUpdate = [this](Probe& self) {
    self.onUpdate = nullptr;
    e_->scenes().load("beta");
  };
  e_->frame(0.02f);  // frame 2
  EXPECT_EQ(e_->scenes().current(), "beta");
  // The load is requested during update, yet late still runs in the same frame. Only then is the
  // old scene disabled and destroyed.
  EXPECT_EQ(traceOf("second"),
            (std::vector<std::string>{"second.start@2", "second.fixed@2", "second.update@2",
                                      "second.late@2", "second.disable@2", "second.destroy@2"}));
  // The new object wakes in frame 2 as the load applies, but has no start yet.
  EXPECT_EQ(traceOf("betaRoot"),
            (std::vector<std::string>{"betaRoot.awake@2", "betaRoot.enable@2"}));
  e_->frame(0.02f);
  // Index 2 is the third record, right after awake and enable, so nothing else may come between
  // them and start.
  EXPECT_EQ(traceOf("betaRoot")[2], "betaRoot.start@3");
}

TEST_F(Scenes, ObjectThatDestroysItselfWhileTheLoadWakesItNeverStarts) {
  loadNow("alpha");
  trace().clear();
  e_->scenes().load("duplicate");
  e_->frame(0.02f);  // the load wakes the new objects at the end of this frame
  ASSERT_EQ(e_->scenes().current(), "duplicate");
  e_->frame(0.02f);
  // The destroy asked for during waking is carried out in frame 3. No start, fixed or update
  // record may appear before the disable, although frame 3 is when new objects start.
  EXPECT_EQ(traceOf("twin"), (std::vector<std::string>{"twin.awake@2", "twin.enable@2",
                                                       "twin.disable@3", "twin.destroy@3"}));
  // The child goes the same way as its parent.
  EXPECT_EQ(traceOf("twinKid"),
            (std::vector<std::string>{"twinKid.awake@2", "twinKid.enable@2", "twinKid.disable@3",
                                      "twinKid.destroy@3"}));
  // The neighbour that stays shows that frame 3 did start the scene's other objects.
  EXPECT_EQ(traceOf("stays"),
            (std::vector<std::string>{"stays.awake@2", "stays.enable@2", "stays.start@3",
                                      "stays.fixed@3", "stays.update@3", "stays.late@3"}));
  EXPECT_EQ(at("/twin"), nullptr);
}

TEST_F(Scenes, KeptObjectsSurviveALoadAndOthersAreDestroyed) {
  loadNow("beta");
  // Made by code rather than by the scene file and not kept, so the load must remove it too.
  GameObject& byCode = e_->world().createObject("byCode");
  GameObject& inner = e_->world().createObject("inner", &byCode);
  inner.keepAcrossLoads();  // a kept child leaves its parent to stand alone
  // Handles rather than pointers, because some of these objects are gone after the load and a
  // handle can still be tested.
  const engine::ObjectRef keeper(at("/keeper"));
  const engine::ObjectRef kid(at("/keeper/kid"));
  const engine::ObjectRef betaRoot(at("/betaRoot"));
  const engine::ObjectRef byCodeRef(&byCode);
  // All must be set before the load, otherwise the later check that betaRoot is gone would pass
  // for a handle that never pointed at anything.
  ASSERT_TRUE(keeper && kid && betaRoot);
  loadNow("alpha");
  EXPECT_TRUE(keeper);
  EXPECT_TRUE(kid);
  // Found at the root: the kept child outlives byCode, the parent it was created under.
  EXPECT_TRUE(at("/inner"));
  EXPECT_FALSE(betaRoot);
  EXPECT_FALSE(byCodeRef);
  EXPECT_TRUE(keeper->keptAcrossLoads());
  EXPECT_TRUE(at("/alphaRoot"));
  // Kept objects keep running.
  trace().clear();
  e_->frame(0.02f);
  // Beta loaded in frame 1 and alpha in frame 2, so this is frame 3. A kept object goes straight
  // on, with no second awake, enable or start.
  EXPECT_EQ(traceOf("keeper"),
            (std::vector<std::string>{"keeper.fixed@3", "keeper.update@3", "keeper.late@3"}));
}

TEST_F(Scenes, KeptObjectKeepsItsDelayedDestroy) {
  loadNow("beta");
  const engine::ObjectRef keeper(at("/keeper"));
  // Asked for at 0.02 s, so due at 0.12 s. The load applies at 0.04 s with the object still alive,
  // and the five frames after it reach 0.14 s.
  e_->world().destroy(*keeper, 0.1f);
  loadNow("alpha");
  ASSERT_TRUE(keeper);
  rig_.frames(5, 0.02f);
  EXPECT_FALSE(keeper);
}

TEST_F(Scenes, LoadsByBuildIndexIncludingASceneListedTwice) {
  e_->scenes().load(2);
  e_->frame(0.02f);
  EXPECT_EQ(e_->scenes().current(), "alpha");
  // Must be the index that was asked for. Looking it up again from the name would give 0, alpha's
  // first place in the list.
  EXPECT_EQ(e_->scenes().currentBuildIndex(), 2);
  e_->scenes().load(1);
  e_->frame(0.02f);
  EXPECT_EQ(e_->scenes().current(), "beta");
  EXPECT_EQ(e_->scenes().loadCount(), 2);
}

TEST_F(Scenes, UnknownNamesAndIndicesAreLoggedAndTheSceneStays) {
  loadNow("alpha");
  e_->scenes().load("nowhere");
  e_->scenes().load(99);
  e_->scenes().load(-1);
  // Checked before any frame runs: a bad name or index is turned away when requested and never
  // becomes a pending load.
  EXPECT_FALSE(e_->scenes().hasPending());
  e_->frame(0.02f);
  EXPECT_EQ(e_->scenes().current(), "alpha");
  // Still just the load of alpha; the refused requests do not count.
  EXPECT_EQ(e_->scenes().loadCount(), 1);
  EXPECT_NE(at("/alphaRoot"), nullptr);
  EXPECT_EQ(errorsContaining("nowhere"), 1);
  EXPECT_EQ(errorsContaining("99"), 1);
}

TEST_F(Scenes, SeveralLoadsInOneFrameLastWinsAndTheOthersAreLogged) {
  loadNow("alpha");
  e_->scenes().load("beta");
  e_->scenes().load(0);
  e_->scenes().load("placed");
  e_->frame(0.02f);
  EXPECT_EQ(e_->scenes().current(), "placed");
  // Alpha and placed. The two requests in between were replaced before the frame ended, so they
  // were neither loaded nor counted.
  EXPECT_EQ(e_->scenes().loadCount(), 2);
  // One record for each request that lost, so three requests give two.
  EXPECT_EQ(rig_.logCount("superseded"), 2);
  EXPECT_TRUE(e_->log().contains("\"beta\""));
  EXPECT_EQ(at("/betaRoot"), nullptr);
}

// One faulty scene and where its error must point. file is given without its extension and can
// differ from scene when the fault lies in a template.
struct BadScene {
  const char* scene;
  const char* file;     // file named by the error
  const char* path;     // object path named by the error
  const char* field;    // field named by the error
  const char* message;  // a phrase of what it says
};

// Runs one body over the BadScene table, with the loading helpers of Scenes.
class LoaderErrors : public Scenes, public ::testing::WithParamInterface<BadScene> {};

TEST_P(LoaderErrors, NameFilePathAndFieldAndRefuseTheWholeScene) {
  const BadScene& p = GetParam();
  loadNow("alpha");
  const std::string file = std::string(p.file) + ".json";

  std::vector<engine::LoadError> errors;
  // First route: the direct load, which returns false and fills errors at once.
  EXPECT_FALSE(e_->scenes().loadNow(p.scene, -1, errors));
  // Must stop the test here, as front() on an empty vector is undefined.
  ASSERT_FALSE(errors.empty());
  const engine::LoadError& err = errors.front();
  EXPECT_NE(err.file.find(file), std::string::npos) << err.text();
  EXPECT_EQ(err.objectPath, p.path) << err.text();
  EXPECT_EQ(err.field, p.field) << err.text();
  EXPECT_NE(err.message.find(p.message), std::string::npos) << err.text();

  // Through a load request: logged, and nothing of the bad scene appears.
  e_->scenes().load(p.scene);
  EXPECT_NO_THROW(e_->frame(0.02f));
  EXPECT_EQ(e_->scenes().current(), "alpha");
  EXPECT_NE(at("/alphaRoot"), nullptr);
  EXPECT_EQ(at("/good"), nullptr);
  // Searched by name as well as by path, so the object would also be noticed anywhere other than
  // at the root.
  EXPECT_EQ(e_->world().find("good"), nullptr);
  // The log joins file, path and field with colons, for example "bad_value.json: /holder/inner:
  // Probe.hits".
  const std::string where = std::string(p.path) + ": " + p.field;
  EXPECT_GE(errorsContaining(file + ": " + where), 1) << "log must name " << file << " " << where;
  EXPECT_GE(errorsContaining("refused"), 1);
}

// A fault in a component's field is named as type, dot, field, such as Probe.hits, while a fault
// in the object's own entry is just type or name. An object whose name cannot be read appears as ?
// in its path. The scene name also serves as the test name, so it must be unique in the table.
INSTANTIATE_TEST_SUITE_P(
    Table, LoaderErrors,
    ::testing::Values(
        BadScene{"bad_type", "bad_type", "/holder/inner", "type", "NoSuchType"},
        BadScene{"bad_field", "bad_field", "/holder/inner", "Probe.nosuch", "unknown field"},
        BadScene{"bad_value", "bad_value", "/holder/inner", "Probe.hits",
                 "expected a whole number"},
        BadScene{"bad_ref", "bad_ref", "/holder/inner", "Probe.other", "/holder/missing"},
        BadScene{"bad_component_ref", "bad_component_ref", "/holder/inner", "Probe.peer",
                 "has no Probe"},
        BadScene{"bad_name", "bad_name", "/holder/?", "name", "expected text"},
        // A placed template's own fault names the template file and its path there.
        BadScene{"bad_template", "broken", "/broken", "Aim.speed", "expected a number"}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST_F(Scenes, APathNamesTheFirstOfSiblingsWithOneName) {
  loadNow("twins");
  // Follows the reference the loader stored, so it is the loader's choice among the siblings that
  // is tested.
  GameObject* child = at("/toChild")->getComponent<Probe>()->other.get();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->tag(), "A");
  GameObject* root = at("/toRoot")->getComponent<Probe>()->other.get();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->tag(), "First");
}

TEST_F(Scenes, MalformedJsonNamesFileAndLineAndTheSceneStays) {
  loadNow("alpha");
  std::vector<engine::LoadError> errors;
  EXPECT_FALSE(e_->scenes().loadNow("malformed", -1, errors));
  // Exactly one error, unlike the table test above, which looks only at the first of possibly
  // several.
  ASSERT_EQ(errors.size(), 1u);
  // File and line number stand together, and the closing colon keeps 4 from also matching 40.
  EXPECT_NE(errors[0].text().find("malformed.json:4:"), std::string::npos) << errors[0].text();
  e_->scenes().load("malformed");
  e_->frame(0.02f);
  EXPECT_EQ(e_->scenes().current(), "alpha");
  EXPECT_GE(errorsContaining("malformed.json:4:"), 1);
  EXPECT_NE(at("/alphaRoot"), nullptr);
}

// Checks one copy of the turret template rooted at `root`: values copied, references local.
void expectTurret(GameObject* root) {
  ASSERT_NE(root, nullptr);
  // Searched for below this root, so the pointers compared further down belong to this copy. A
  // reference that led into another copy, or into the template itself, would have equal values but
  // a different address.
  GameObject* barrel = root->transform().find("barrel");
  GameObject* tip = root->transform().find("barrel/tip");
  ASSERT_NE(barrel, nullptr);
  ASSERT_NE(tip, nullptr);
  Aim* aim = root->getComponent<Aim>();
  Probe* probe = barrel->getComponent<Probe>();
  ASSERT_NE(aim, nullptr);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(aim->speed, 3);
  // The path is added to the failure text because the function checks several copies and the line
  // alone does not tell which one failed.
  EXPECT_EQ(aim->target.get(), tip) << root->path();
  EXPECT_EQ(aim->probe.get(), probe) << root->path();
  EXPECT_EQ(probe->hits, 7);
  EXPECT_EQ(probe->other.get(), tip) << root->path();
}

TEST_F(Scenes, InstantiatedTemplatesAreIndependentCopies) {
  loadNow("alpha");
  engine::SceneManager& s = e_->scenes();
  // Two forms of instantiate are used: this one takes a position and rotation, the next one a
  // parent.
  GameObject* a =
      s.instantiate({"turret"}, engine::Vec3(1, 0, 0), engine::quatFromEuler({0, 90, 0}));
  GameObject* b = s.instantiate({"turret"}, at("/alphaRoot"));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(a, b);
  expectTurret(a);
  expectTurret(b);
  EXPECT_EQ(b->transform().parent(), at("/alphaRoot"));
  // Positions that went through the rotation are compared by distance, with room for rounding.
  EXPECT_NEAR(glm::distance(a->transform().position(), engine::Vec3(1, 0, 0)), 0, 1e-5);
  // The tip sits one unit along the turret's forward, which the pose turned to +X.
  EXPECT_NEAR(glm::distance(a->transform().find("barrel/tip")->transform().position(),
                            engine::Vec3(2, 0, 0)),
              0, 1e-5);
  // Changing one copy leaves the other alone.
  a->getComponent<Aim>()->speed = 9;
  // a's speed was just set to 9, so a value shared between the copies would show here.
  EXPECT_EQ(b->getComponent<Aim>()->speed, 3);
  // An unknown template gives null and an error in the log rather than an exception.
  EXPECT_EQ(s.instantiate({"nope"}), nullptr);
  EXPECT_GE(errorsContaining("nope"), 1);
}

TEST_F(Scenes, TemplatesPlacedInAScenePointIntoTheirOwnCopy) {
  loadNow("placed");
  expectTurret(at("/t1"));
  expectTurret(at("/t2"));
  // Copies nested under another object must keep their references local just like those at the
  // root.
  expectTurret(at("/battery/left"));
  expectTurret(at("/battery/right"));
  EXPECT_EQ(at("/t1")->transform().position(), engine::Vec3(5, 0, 0));
  Aim* watcher = at("/watcher")->getComponent<Aim>();
  // The watcher stands outside the turrets and refers to parts inside two different ones, so a
  // scene path must reach into a placed copy and pick the right one.
  EXPECT_EQ(watcher->target.get(), at("/t2/barrel/tip"));
  EXPECT_EQ(watcher->probe.get(), at("/t1/barrel")->getComponent<Probe>());
}

TEST_F(Scenes, APlacedTemplateTakesTheComponentsAndChildrenItsEntryAdds) {
  loadNow("placed_extra");
  // Run first to show that the additions leave the template's own values and references as they
  // were.
  expectTurret(at("/t3"));
  GameObject* root = at("/t3");
  const auto& components = root->components();
  // Must hold before the indexing below. The template's component comes first and the added one
  // after it.
  ASSERT_EQ(components.size(), 2u);
  EXPECT_NE(dynamic_cast<Aim*>(components[0]), nullptr);
  Probe* added = dynamic_cast<Probe*>(components[1]);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->hits, 2);
  // A component added by the scene entry can refer to a child that came from the template.
  EXPECT_EQ(added->other.get(), at("/t3/barrel"));
  // The added Probe holds 2 while the barrel's still holds the template's 7, so the entry's values
  // went to the new component alone.
  EXPECT_EQ(at("/t3/barrel")->getComponent<Probe>()->hits, 7);
  Probe* extra = at("/t3/extra")->getComponent<Probe>();
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->hits, 5);
  // The same holds for an added child: its reference resolves to the tip of this copy.
  EXPECT_EQ(extra->other.get(), at("/t3/barrel/tip"));
}

}  // namespace
}  // namespace coretest
