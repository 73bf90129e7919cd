// Finding objects, the hierarchy, handles, calls by name and class-wide fields.

#include <gtest/gtest.h>

#include "core/support/probes.h"

namespace coretest {
namespace {

using engine::CallStatus;
using engine::Engine;
using engine::GameObject;
using engine::ObjectRef;
using engine::Ref;

using Objects = ProbeWorld;

// Three objects share a name and a tag, so the result shows the order. Switching the first off
// moves the answer to the second, then the third; switching it on again puts it back in front, not
// at the end.
TEST_F(Objects, FindSeesOnlyActiveObjectsInSceneOrder) {
  GameObject& first = make("x");
  GameObject& second = make("x");
  GameObject& third = make("x");
  for (GameObject* o : {&first, &second, &third}) o->setTag("Enemy");
  first.setActive(false);
  EXPECT_EQ(e_.world().find("x"), &second);
  EXPECT_EQ(e_.world().findWithTag("Enemy"), &second);
  EXPECT_EQ(e_.world().findAllWithTag("Enemy"), (std::vector<GameObject*>{&second, &third}));
  second.setActive(false);
  EXPECT_EQ(e_.world().find("x"), &third);
  first.setActive(true);
  EXPECT_EQ(e_.world().find("x"), &first);
  EXPECT_EQ(e_.world().findWithTag("Enemy"), &first);
}

// The child's own flag stays true while its parent is off. Lookups go by the state of the whole
// chain of parents, so the child reappears when the parent returns, without being touched itself.
TEST_F(Objects, FindIgnoresActiveChildrenOfInactiveParents) {
  GameObject& parent = make("parent");
  GameObject& child = make("child", &parent);
  child.setTag("Hidden");
  parent.setActive(false);
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_EQ(e_.world().find("child"), nullptr);
  EXPECT_EQ(e_.world().findWithTag("Hidden"), nullptr);
  parent.setActive(true);
  EXPECT_EQ(e_.world().find("child"), &child);
}

TEST_F(Objects, FindFollowsRenamesRetagsAndDestroys) {
  GameObject& a = make("a");
  a.setName("b");
  a.setTag("T1");
  // An object has one tag, so the second call replaces the first and the T1 lookup must come up
  // empty.
  a.setTag("T2");
  EXPECT_EQ(e_.world().find("a"), nullptr);
  EXPECT_EQ(e_.world().find("b"), &a);
  EXPECT_EQ(e_.world().findWithTag("T1"), nullptr);
  EXPECT_EQ(e_.world().findWithTag("T2"), &a);
  EXPECT_TRUE(a.compareTag("T2"));
  e_.world().destroyImmediate(a);
  EXPECT_EQ(e_.world().find("b"), nullptr);
  EXPECT_EQ(e_.world().findWithTag("T2"), nullptr);
}

// Objects 0 to 5 go and 6 to 9 stay. With 7 renamed away, "n" gives 6, and once 6 is off, 8. When
// 7 takes its name back it must return to its place before 8, and not be appended as the newest
// entry.
TEST_F(Objects, FindKeepsSceneOrderThroughManyRemovalsAndARenameBack) {
  std::vector<GameObject*> all;
  for (int i = 0; i < 10; ++i) {
    all.push_back(&make("n"));
    all.back()->setTag("T");
  }
  // More than half go, so the index compacts; the survivors keep their order.
  for (int i = 0; i < 6; ++i) e_.world().destroyImmediate(*all[i]);
  all[7]->setName("away");
  all[7]->setTag("U");
  EXPECT_EQ(e_.world().find("n"), all[6]);
  all[6]->setActive(false);
  EXPECT_EQ(e_.world().find("n"), all[8]);
  all[7]->setName("n");
  all[7]->setTag("T");
  EXPECT_EQ(e_.world().find("n"), all[7]);
  // Object 6 still has the tag but is inactive, so it is left out.
  EXPECT_EQ(e_.world().findAllWithTag("T"), (std::vector<GameObject*>{all[7], all[8], all[9]}));
  EXPECT_EQ(e_.world().find("away"), nullptr);
  EXPECT_EQ(e_.world().findWithTag("U"), nullptr);
}

// Lookups by path walk the hierarchy and ignore the active state, unlike find by name, which
// returns null for the same cloud further down.
TEST_F(Objects, ChildPathLookupFindsInactiveObjects) {
  GameObject& sky = make("Sky");
  GameObject& clouds = make("Clouds", &sky);
  GameObject& cloud = make("cloud_01", &clouds);
  make("cloud_02", &clouds);
  clouds.setActive(false);
  cloud.setActive(false);
  EXPECT_EQ(sky.transform().find("Clouds/cloud_01"), &cloud);
  // World paths begin with a slash and a root object, while transform paths begin below the object
  // asked. "/Clouds" therefore gives null, as Clouds is not a root.
  EXPECT_EQ(e_.world().findPath("/Sky/Clouds/cloud_01"), &cloud);
  EXPECT_EQ(e_.world().findPath("/Sky/Clouds"), &clouds);
  EXPECT_EQ(sky.transform().find("Clouds/nope"), nullptr);
  EXPECT_EQ(e_.world().findPath("/Clouds"), nullptr);
  EXPECT_EQ(e_.world().find("cloud_01"), nullptr);
  EXPECT_EQ(cloud.path(), "/Sky/Clouds/cloud_01");
}

// A queued destroy leaves the child in its parent's list, at its old index, until the frame ends,
// so code walking the children during a frame sees a stable count.
TEST_F(Objects, DestroyedChildCountsUntilTheEndOfTheFrame) {
  GameObject& parent = make("parent");
  GameObject& a = make("a", &parent);
  GameObject& b = make("b", &parent);
  e_.world().destroy(a);
  e_.world().destroy(a);  // twice is harmless
  EXPECT_EQ(parent.transform().childCount(), 2u);
  EXPECT_EQ(parent.transform().child(0), &a);
  EXPECT_TRUE(a.destroyQueued());
  e_.frame(0.02f);
  ASSERT_EQ(parent.transform().childCount(), 1u);
  EXPECT_EQ(parent.transform().child(0), &b);
}

TEST_F(Objects, DestroyTakesTheChildrenAlong) {
  GameObject& parent = make("parent");
  // Handles, not plain references: they can be tested after the objects are gone, when a reference
  // would dangle.
  const ObjectRef child(&make("child", &parent));
  const ObjectRef grandchild(&make("grandchild", child.get()));
  const std::size_t before = e_.world().objectCount();
  e_.world().destroy(parent);
  e_.frame(0.02f);
  EXPECT_FALSE(child);
  EXPECT_FALSE(grandchild);
  // The parent, the child and the grandchild.
  EXPECT_EQ(e_.world().objectCount(), before - 3);
}

// Two frames of 0.1 bring the time to 0.2, short of the 0.3 delay. The third reaches it, and the
// object is gone when that frame ends.
TEST_F(Objects, DelayedDestroyWaitsForScaledTime) {
  const ObjectRef o(&make("o"));
  e_.world().destroy(*o, 0.3f);
  rig_.frames(2, 0.1f);
  EXPECT_TRUE(o);
  e_.frame(0.1f);
  EXPECT_FALSE(o);
}

// An id's index is used again after a destroy, so the index alone can't tell the old object from
// the new one. Handles taken before the destroy must stay null instead of pointing at the
// newcomer.
TEST_F(Objects, HandlesToDestroyedObjectsReadNullEvenWhenTheSlotIsReused) {
  GameObject& old = make("old");
  Probe& oldProbe = old.addComponent<Probe>();
  const ObjectRef oldRef(&old);
  const Ref<Probe> oldProbeRef(&oldProbe);
  const engine::ObjectId oldId = old.id();
  const engine::ComponentId oldProbeId = oldProbe.id();
  ASSERT_TRUE(oldRef);
  ASSERT_EQ(oldProbeRef.get(), &oldProbe);
  e_.world().destroyImmediate(old);
  EXPECT_FALSE(oldRef);
  EXPECT_EQ(oldProbeRef.get(), nullptr);

  GameObject& fresh = make("fresh");
  Probe& freshProbe = fresh.addComponent<Probe>();
  // A precondition of the checks that follow: with a different slot, the old handles would read
  // null without any reuse being tested.
  ASSERT_EQ(fresh.id().index, oldId.index) << "the test needs the slot reused";
  ASSERT_EQ(freshProbe.id().index, oldProbeId.index);
  EXPECT_FALSE(oldRef);
  EXPECT_EQ(oldProbeRef.get(), nullptr);
  EXPECT_EQ(e_.world().get(oldId), nullptr);
  EXPECT_EQ(ObjectRef(&fresh).get(), &fresh);
  // Testing a handle or calling get() reports null quietly, whereas dereferencing a null handle
  // with * or -> throws. Callers that may hold a stale handle need to test it first.
  EXPECT_THROW(*oldRef, engine::NullReference);
  EXPECT_THROW(oldProbeRef->ping(), engine::NullReference);
  EXPECT_FALSE(ObjectRef());
}

// Destroys the component alone; its object lives on and simply no longer has it. As with objects,
// the queued component stays reachable until the frame ends.
TEST_F(Objects, ComponentHandleReadsNullOnceTheComponentIsDestroyed) {
  GameObject& o = make("o");
  Probe& p = o.addComponent<Probe>();
  const Ref<Probe> ref(&p);
  e_.world().destroy(p);
  EXPECT_EQ(ref.get(), &p);  // until the end of the frame
  e_.frame(0.02f);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(o.getComponent<Probe>(), nullptr);
  EXPECT_EQ(traceOf("o").back(), "o.destroy@1");
}

// A null dereference in any callback is logged with the component and does not stop the frame.
TEST_F(Objects, NullDereferenceInACallbackIsLoggedAndContained) {
  Probe& faulty = make("faulty").addComponent<Probe>();
  make("after").addComponent<Probe>();
  // The handle was never set, so -> throws NullReference in whichever callback runs this.
  auto crash = [](Probe& self) { self.other->setActive(false); };
  faulty.onStart = crash;
  faulty.onFixed = crash;
  faulty.onUpdate = crash;
  faulty.onLate = crash;
  EXPECT_NO_THROW(e_.frame(0.02f));
  // One error each for start, fixed, update and late: a failure in one callback doesn't keep the
  // component's later ones from running, and a frame of 0.02 holds one physics step.
  EXPECT_EQ(rig_.logCount("Probe on /faulty", engine::LogLevel::Error), 4);
  EXPECT_EQ(traceOf("after"),
            (std::vector<std::string>{"after.awake@0", "after.enable@0", "after.start@1",
                                      "after.fixed@1", "after.update@1", "after.late@1"}));
}

TEST_F(Objects, SendMessageCallsEveryComponentThatHasTheMethod) {
  GameObject& o = make("o");
  Probe& p = o.addComponent<Probe>();
  Echo& echo = o.addComponent<Echo>();
  o.addComponent<Waiter>();
  EXPECT_EQ(o.sendMessage("ping"), CallStatus::Ok);
  EXPECT_EQ(p.hits, 1);
  EXPECT_EQ(echo.hits, 1);
  EXPECT_EQ(o.sendMessage("add", 5), CallStatus::Ok);
  EXPECT_EQ(o.sendMessage("say", std::string("hi")), CallStatus::Ok);
  // One from ping and five from add.
  EXPECT_EQ(p.hits, 6);
  EXPECT_EQ(p.word, "hi");
}

// Not finding the method is told through the status alone. The log's running count stays the same
// both for an object whose component lacks the method and for one with no components.
TEST_F(Objects, SendMessagePassesOverObjectsWithoutTheMethodSilently) {
  GameObject& o = make("o");
  o.addComponent<Echo>();
  const std::size_t before = e_.log().written();
  EXPECT_EQ(o.sendMessage("nothingHere"), CallStatus::NoSuchMethod);
  EXPECT_EQ(make("bare").sendMessage("ping"), CallStatus::NoSuchMethod);
  EXPECT_EQ(e_.log().written(), before);
}

/// Destroys its own object at once when told to.
class SelfDestroyer : public engine::Component {
 public:
  int calls = 0;
  void boom() {
    // Has to come before the destroy, which frees this component along with its object. Nothing
    // may touch a member after that call.
    ++calls;
    gameObject().world().destroyImmediate(gameObject());
  }
  // Registering the method under its name is what lets sendMessage find it.
  static void describe(engine::TypeBuilder<SelfDestroyer>& t) {
    t.name("SelfDestroyer").method("boom", &SelfDestroyer::boom);
  }
};

// Each object gets two components, so there is a second one that a careless walk would visit after
// the first call has freed everything. Both ways of walking are tried: a call by name and a direct
// dispatch.
TEST_F(Objects, ACallThatDestroysItsObjectAtOnceEndsTheWalkOverItsComponents) {
  // Read under the sanitizers: the walks must not touch the freed object.
  GameObject& o = make("doomed");
  o.addComponent<SelfDestroyer>();
  o.addComponent<SelfDestroyer>();
  const ObjectRef ref(&o);
  // The first call did run, so the status is Ok even though its object no longer exists.
  EXPECT_EQ(o.sendMessage("boom"), CallStatus::Ok);
  EXPECT_FALSE(ref);

  GameObject& p = make("doomed too");
  p.addComponent<SelfDestroyer>();
  p.addComponent<SelfDestroyer>();
  // Counted in a local, because the component that was called can't be read afterwards.
  int called = 0;
  e_.world().dispatch(p, [&](engine::Component& c) {
    ++called;
    // Valid because this object was given no other component type.
    static_cast<SelfDestroyer&>(c).boom();
  });
  // One call, not two: the walk stopped once the object was gone.
  EXPECT_EQ(called, 1);
  EXPECT_EQ(e_.world().find("doomed too"), nullptr);
}

// A method of Probe and an argument that doesn't suit it.
struct WrongArg {
  const char* method;
  engine::CallArg arg;
};

class SendMessageWrongArgument : public Objects, public ::testing::WithParamInterface<WrongArg> {};

TEST_P(SendMessageWrongArgument, IsReportedAndNotCalled) {
  GameObject& o = make("o");
  Probe& p = o.addComponent<Probe>();
  // Starts as the opposite of what is expected, so a call that threw before assigning could not
  // pass the next check.
  CallStatus s = CallStatus::Ok;
  EXPECT_NO_THROW(s = o.sendMessage(GetParam().method, GetParam().arg));
  EXPECT_EQ(s, CallStatus::WrongArgument);
  // Neither field changed, so the refusal came before the method ran.
  EXPECT_EQ(p.hits, 0);
  EXPECT_TRUE(p.word.empty());
}

// Nothing is converted to make it fit: an extra argument, a missing one, 1.5 for a whole number,
// the text "1" for a number and a number for a text are all refused.
INSTANTIATE_TEST_SUITE_P(Kinds, SendMessageWrongArgument,
                         ::testing::Values(WrongArg{"ping", 1}, WrongArg{"add", {}},
                                           WrongArg{"add", 1.5f}, WrongArg{"add", std::string("1")},
                                           WrongArg{"say", 3}),
                         [](const auto& info) {
                           // The test framework needs unique names, and "add" appears three times.
                           // The index of the variant's held alternative tells those rows apart,
                           // for example 0 for the empty argument.
                           return std::string(info.param.method) + "_given_" +
                                  std::to_string(info.param.arg.index());
                         });

// Kept by the engine, one per engine, and not by the components that count in it.
struct Counters {
  int starts = 0;
};

class Counted : public engine::Component {
 public:
  // Goes through the current engine because the counter is no member of this class. Each component
  // starts once, so the total equals the number of components started.
  void start() override { ++Engine::current().classFields<Counters>().starts; }
  static void describe(engine::TypeBuilder<Counted>& t) { t.name("Counted"); }
};

// Two components start in the first frame, giving 2. Loading a scene must neither reset the
// counter nor move it, so a reference taken before the load stays usable after it.
TEST(ClassFields, SharedByAllInstancesAndKeptAcrossLoads) {
  testcommon::TestEngine rig(probeSetup(testcommon::fixture("core")));
  Engine& e = rig.engine();
  e.types().add<Counted>();
  Counters& shared = e.classFields<Counters>();
  e.world().createObject("a").addComponent<Counted>();
  e.world().createObject("b").addComponent<Counted>();
  e.frame(0.02f);
  EXPECT_EQ(shared.starts, 2);
  e.scenes().load("alpha");
  // The frame lets the load take effect before the current scene is checked. Without that check,
  // the comparisons below could pass with no scene change at all.
  e.frame(0.02f);
  ASSERT_EQ(e.scenes().current(), "alpha");
  // Compares addresses, not values: a fresh struct with the count copied over would fail here.
  EXPECT_EQ(&e.classFields<Counters>(), &shared);
  EXPECT_EQ(e.classFields<Counters>().starts, 2);
  // Another engine has its own.
  Engine other;
  // Zero although the first engine holds 2, so the storage can't be a static shared by the whole
  // process.
  EXPECT_EQ(other.classFields<Counters>().starts, 0);
}

}  // namespace
}  // namespace coretest
