// The order of one frame's phases, and when new or newly active components first run.

#include <gtest/gtest.h>

#include "core/support/probes.h"

namespace coretest {
namespace {

using engine::Engine;
using engine::GameObject;
using Trace = std::vector<std::string>;

using engine::FrameHooks;
using engine::FramePhase;
using engine::ModuleOrder;

// Marks the module phases in the trace, so component calls can be placed between them.
class TraceModule : public engine::Module {
 public:
  void joinFrame(FrameHooks& frame) override {
    frame.add(FramePhase::PhysicsStep, ModuleOrder::Physics, [] { note("world.step"); });
    frame.add(FramePhase::Animate, ModuleOrder::Tween, [] { note("world.tweens"); });
    frame.add(FramePhase::Render, ModuleOrder::Render, [] { note("world.render"); });
    frame.add(FramePhase::FrameEnd, ModuleOrder::Render, [] { note("world.endFrame"); });
  }
};

// Marks every phase a module may join, under the names given.
class EveryPhaseModule : public engine::Module {
 public:
  void joinFrame(FrameHooks& frame) override {
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::FrameBegin, "begin"},
        {FramePhase::Input, "input"},
        {FramePhase::PhysicsStep, "step"},
        {FramePhase::PhysicsStepEnd, "stepEnd"},
        {FramePhase::Update, "update"},
        {FramePhase::Animate, "animate"},
        {FramePhase::LateUpdate, "late"},
        {FramePhase::Render, "render"},
        {FramePhase::ControlPassBegin, "passBegin"},
        {FramePhase::ControlPassEnd, "passEnd"},
        {FramePhase::FrameEnd, "end"},
    };
    static_assert(std::size(phases) == engine::kFramePhaseCount);
    for (const auto& [phase, name] : phases)
      frame.add(phase, ModuleOrder::Render, [name] { note(std::string("m.") + name); });
  }
};

// Writes its name into the trace in one phase, at its place.
class PlacedModule : public engine::Module {
 public:
  PlacedModule(std::string name, ModuleOrder order) : name_(std::move(name)), order_(order) {}
  void joinFrame(FrameHooks& frame) override {
    frame.add(FramePhase::Input, order_, [this] { note(name_); });
  }

 private:
  std::string name_;
  ModuleOrder order_;
};

class FrameOrder : public ::testing::Test {
 protected:
  Probe& probe(const std::string& name, bool active = true) {
    GameObject& o = e_.world().createObject(name);
    if (!active) o.setActive(false);
    return o.addComponent<Probe>();
  }
  // Runs frame 1, has A wait for the end of the next physics step, and traces frame 2 alone.
  void traceFrameAfterAStepWait() {
    Probe& a = probe("A");
    Waiter& w = a.gameObject().addComponent<Waiter>();
    e_.frame(0.02f);
    w.fixedStep();
    trace().clear();
    e_.frame(0.02f);
  }
  testcommon::TestEngine rig_{probeSetup()};
  Engine& e_ = rig_.engine();
};

TEST_F(FrameOrder, PhasesRunInContractOrder) {
  e_.addModule(std::make_unique<TraceModule>());
  Probe& a = probe("A");
  Waiter& w = a.gameObject().addComponent<Waiter>();
  w.nextFrame();  // begun before frame 1: resumes in frame 1
  trace().clear();
  e_.frame(0.04f);  // two physics steps
  EXPECT_EQ(trace(), (Trace{"A.start@1", "A.fixed@1", "world.step@1", "A.fixed@1", "world.step@1",
                            "A.update@1", "A.resumed@1", "world.tweens@1", "A.late@1",
                            "world.render@1", "world.endFrame@1"}));
}

TEST_F(FrameOrder, RoutineWaitingForThePhysicsStepResumesAfterTheWorldStep) {
  e_.addModule(std::make_unique<TraceModule>());
  traceFrameAfterAStepWait();
  EXPECT_EQ(trace(), (Trace{"A.fixed@2", "world.step@2", "A.afterStep@2", "A.update@2",
                            "world.tweens@2", "A.late@2", "world.render@2", "world.endFrame@2"}));
}

TEST_F(FrameOrder, ModulePhasesRunBetweenTheComponentPhases) {
  e_.addModule(std::make_unique<EveryPhaseModule>());
  traceFrameAfterAStepWait();
  EXPECT_EQ(trace(), (Trace{"m.begin@2", "m.input@2", "A.fixed@2", "m.step@2", "A.afterStep@2",
                            "m.stepEnd@2", "A.update@2", "m.update@2", "m.animate@2", "A.late@2",
                            "m.late@2", "m.render@2", "m.passBegin@2", "m.passEnd@2", "m.end@2"}));
}

TEST_F(FrameOrder, ModulesRunInModuleOrderWhateverOrderTheyWereAdded) {
  e_.addModule(std::make_unique<PlacedModule>("gui", ModuleOrder::Gui));
  e_.addModule(std::make_unique<PlacedModule>("ads", ModuleOrder::Ads));
  e_.addModule(std::make_unique<PlacedModule>("input", ModuleOrder::Input));
  e_.addModule(std::make_unique<PlacedModule>("ads2", ModuleOrder::Ads));
  e_.frame(0.0f);
  EXPECT_EQ(trace(), (Trace{"input@1", "ads@1", "ads2@1", "gui@1"}));
}

// Adds a module from inside its hook, as a lazily created service would be.
class AddingModule : public engine::Module {
 public:
  explicit AddingModule(Engine& e) : e_(e) {}
  void joinFrame(FrameHooks& frame) override {
    frame.add(FramePhase::Input, ModuleOrder::Ads, [this] {
      note("adder");
      if (!added_) {
        added_ = true;
        e_.addModule(std::make_unique<PlacedModule>("early", ModuleOrder::Input));
        e_.addModule(std::make_unique<PlacedModule>("late", ModuleOrder::Gui));
      }
    });
  }

 private:
  Engine& e_;
  bool added_ = false;
};

TEST_F(FrameOrder, AModuleAddedInsideAPhaseRunsFromTheNextRunOfIt) {
  e_.addModule(std::make_unique<AddingModule>(e_));
  e_.frame(0.0f);
  e_.frame(0.0f);
  EXPECT_EQ(trace(), (Trace{"adder@1", "early@2", "adder@2", "late@2"}));
}

TEST_F(FrameOrder, DestroyWaitsForTheEndOfTheFrame) {
  Probe& a = probe("A");
  probe("B");
  a.onUpdate = [this](Probe& self) { e_.world().destroy(self.gameObject()); };
  e_.frame(0.02f);
  // A still gets its late update, and B's, before it goes.
  EXPECT_EQ(traceOf("A"), (Trace{"A.awake@0", "A.enable@0", "A.start@1", "A.fixed@1", "A.update@1",
                                 "A.late@1", "A.disable@1", "A.destroy@1"}));
  EXPECT_EQ(e_.world().find("A"), nullptr);
  ASSERT_NE(e_.world().find("B"), nullptr);
}

TEST_F(FrameOrder, CreatedMidFrameStartsNextFrame) {
  Probe& a = probe("A");
  a.onUpdate = [this](Probe& self) {
    self.onUpdate = nullptr;
    e_.world().createObject("B").addComponent<Probe>();
  };
  e_.frame(0.02f);
  e_.frame(0.02f);
  EXPECT_EQ(traceOf("B"),
            (Trace{"B.awake@1", "B.enable@1", "B.start@2", "B.fixed@2", "B.update@2", "B.late@2"}));
}

// A component on an inactive object (created in an earlier frame) is shown by A in one phase:
// it starts at the beginning of the next phase that calls it, and runs from there on.
struct ShownMidFrame {
  const char* phase;
  bool wokenBefore;  // added while active, then deactivated: awake already ran
  Trace expected;
};

class ShownMidFrameTest : public FrameOrder, public ::testing::WithParamInterface<ShownMidFrame> {};

TEST_P(ShownMidFrameTest, StartsAtTheNextPhase) {
  const ShownMidFrame& p = GetParam();
  Probe& a = probe("A");
  GameObject& b = e_.world().createObject("B");
  if (p.wokenBefore) {
    b.addComponent<Probe>();
    b.setActive(false);
  } else {
    b.setActive(false);
    b.addComponent<Probe>();
  }
  auto show = [&b](Probe& self) {
    self.onStart = self.onFixed = self.onUpdate = self.onLate = nullptr;
    b.setActive(true);
  };
  const std::string phase = p.phase;
  if (phase == "start") a.onStart = show;
  if (phase == "fixed") a.onFixed = show;
  if (phase == "update") a.onUpdate = show;
  if (phase == "late") a.onLate = show;
  trace().clear();
  e_.frame(0.04f);  // two physics steps
  EXPECT_EQ(traceOf("B"), p.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, ShownMidFrameTest,
    ::testing::Values(ShownMidFrame{"start",
                                    false,
                                    {"B.awake@1", "B.enable@1", "B.start@1", "B.fixed@1",
                                     "B.fixed@1", "B.update@1", "B.late@1"}},
                      ShownMidFrame{"fixed",
                                    false,
                                    {"B.awake@1", "B.enable@1", "B.start@1", "B.fixed@1",
                                     "B.update@1", "B.late@1"}},
                      ShownMidFrame{
                          "update", false, {"B.awake@1", "B.enable@1", "B.start@1", "B.late@1"}},
                      ShownMidFrame{"update", true, {"B.enable@1", "B.start@1", "B.late@1"}},
                      ShownMidFrame{"late", false, {"B.awake@1", "B.enable@1"}}),
    [](const auto& info) {
      return std::string(info.param.phase) + (info.param.wokenBefore ? "_woken" : "_fresh");
    });

// An object whose destroy is pending when its start would run leaves without starting, its
// children with it: a duplicate that removes itself as it wakes must not act as if it stayed.
TEST_F(FrameOrder, ObjectDestroyedDuringItsWakeUpNeverStarts) {
  GameObject& b = e_.world().createObject("B");
  b.setActive(false);
  b.addComponent<Probe>().quitOnAwake = true;
  e_.world().createObject("kid", &b).addComponent<Probe>();
  b.setActive(true);
  e_.frame(0.02f);
  EXPECT_EQ(traceOf("B"), (Trace{"B.awake@0", "B.enable@0", "B.disable@1", "B.destroy@1"}));
  EXPECT_EQ(traceOf("kid"),
            (Trace{"kid.awake@0", "kid.enable@0", "kid.disable@1", "kid.destroy@1"}));
}

TEST_F(FrameOrder, ObjectDestroyedBeforeItsFirstFrameNeverStarts) {
  Probe& a = probe("A");
  GameObject& b = e_.world().createObject("B");
  e_.world().createObject("kid", &b).addComponent<Probe>();
  GameObject& c = probe("C").gameObject();
  e_.world().destroy(b);
  // A starts first and destroys C, whose start is due in the same pass.
  a.onStart = [&c](Probe& self) { self.gameObject().world().destroy(c); };
  e_.frame(0.02f);
  EXPECT_EQ(traceOf("kid"),
            (Trace{"kid.awake@0", "kid.enable@0", "kid.disable@1", "kid.destroy@1"}));
  EXPECT_EQ(traceOf("C"), (Trace{"C.awake@0", "C.enable@0", "C.disable@1", "C.destroy@1"}));
  EXPECT_EQ(traceOf("A")[2], "A.start@1");
}

TEST_F(FrameOrder, DisabledComponentStartsOnceEnabled) {
  Probe& a = probe("A");
  a.setEnabled(false);
  rig_.frames(2, 0.02f);
  EXPECT_EQ(traceOf("A"), (Trace{"A.awake@0", "A.enable@0", "A.disable@0"}));
  a.setEnabled(true);
  e_.frame(0.02f);
  EXPECT_EQ(traceOf("A"), (Trace{"A.awake@0", "A.enable@0", "A.disable@0", "A.enable@2",
                                 "A.start@3", "A.fixed@3", "A.update@3", "A.late@3"}));
}

TEST_F(FrameOrder, ComponentsRunInCreationOrderWithinAPhase) {
  Probe& b = probe("B");
  probe("A");
  probe("C");
  // A later component on an earlier object still runs after the others.
  b.gameObject().addComponent<Probe>();
  e_.frame(0.0f);
  Trace updates;
  for (const auto& s : trace())
    if (s.find(".update") != std::string::npos) updates.push_back(s);
  EXPECT_EQ(updates, (Trace{"B.update@1", "A.update@1", "C.update@1", "B.update@1"}));
}

}  // namespace
}  // namespace coretest
