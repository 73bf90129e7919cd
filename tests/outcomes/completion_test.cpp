/*
 * Plays levels up to the win, or up to a hazard contact, and checks what the end steps store, show
 * and log. The star tests go through winWithRating: it starts the level, sets the clock so that
 * the wanted rating comes out, breaks the crate and waits until the trigger point has fired. The
 * rating thus travels from the clock's LevelTime to its star, and from there to the stored pref
 * and the star images. Other tests set star by hand or start the step directly.
 */
#include <gtest/gtest.h>

#include "levelplay/controller/gamecntroler.h"
#include "levelplay/controller/timeManager.h"
#include "levelplay/outcomes/collisionscript.h"
#include "levelplay/outcomes/destruction.h"
#include "levelplay/outcomes/triggringcollision.h"
#include "outcomes/support/outcome_rig.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_types.h"

namespace outcomestest {
namespace {

using levelplay::gamecntroler;
using levelplay::timeManager;
using levelplay::triggringcollision;

// Clock readings that give each rating with the star times of levels 1 to 15.
float levelTimeFor(int rating) {
  // The index is the rating, so callers must stay within 0 to 3; a higher reading earns fewer
  // stars, 95 none and 30 all three.
  constexpr float kTimes[] = {95, 80, 65, 30};
  return kTimes[rating];
}

// Plays the level up to the win with the clock at `rating`, and the level-complete step.
void winWithRating(OutcomeRig& rig, int rating) {
  rig.frames(2);
  rig.on<gamecntroler>("/gamecontroller").startGame();
  auto& clock = rig.on<timeManager>("/gamecontroller/timemanager");
  clock.LevelTime = levelTimeFor(rating);
  // The clock needs frames to turn the new reading into star, and that must be settled before the
  // crate breaks, because the win uses star as it stands.
  rig.frames(2);
  ASSERT_EQ(clock.star, rating);
  rig.on<levelplay::destruction>("/Targets/crate").DestructObject();
  rig.seconds(0.2f);
  ASSERT_FALSE(rig.on<triggringcollision>("/triggringpoint").check);
}

TEST(StarStorage, KeepsAStoredThreeAndStoresNoZeroForLevelsOneToTen) {
  // A stored 3 survives a rating of 1, but a stored 2 falls to 1. Rating 0 writes nothing, so
  // level 9 keeps its 1.
  const struct {
    int level, stored, rating, expected;
  } cases[] = {
      {2, 0, 1, 1}, {2, 2, 1, 1}, {9, 1, 0, 1}, {9, 3, 1, 3}, {10, 2, 3, 3}, {5, 0, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "level " << c.level << ", stored " << c.stored << ", rating " << c.rating);
    OutcomeRig rig("single", c.level);
    const std::string key = "star" + std::to_string(c.level);
    rig.prefs().setInt(key, c.stored);
    winWithRating(rig, c.rating);
    EXPECT_EQ(rig.prefs().getInt(key), c.expected);
  }
}

TEST(StarStorage, LevelsAboveTenStoreNothing) {
  for (int level : {11, 12, 14}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    OutcomeRig rig("single", level);
    winWithRating(rig, 3);
    EXPECT_EQ(rig.eventCount("pref", "star"), 0);
  }
}

TEST(StarImages, TheRatingKeepsThatManyStarsAndStopsTheClock) {
  for (int rating = 0; rating <= 3; ++rating) {
    SCOPED_TRACE(testing::Message() << "rating " << rating);
    OutcomeRig rig("single", 7);
    winWithRating(rig, rating);
    for (int i = 1; i <= 3; ++i) {
      const std::string star = "/Canvas/levelcomplete/star (" + std::to_string(i) + ")";
      // Rating 2 leaves stars 1 and 2 active and hides star 3; rating 0 hides all three.
      EXPECT_EQ(rig.object(star).activeSelf(), i <= rating) << star;
    }
    EXPECT_TRUE(rig.on<timeManager>("/gamecontroller/timemanager").pause);
  }
}

TEST(CompletionTest, FiresOnceAlsoWhenTheCountRisesAgain) {
  OutcomeRig rig("single", 16);
  rig.frames(2);
  auto& clock = rig.on<timeManager>("/gamecontroller/timemanager");
  clock.star = 3;
  rig.on<levelplay::destruction>("/Targets/crate").DestructObject();
  rig.seconds(0.2f);
  ASSERT_FALSE(rig.on<triggringcollision>("/triggringpoint").check);

  // A target comes back and goes again while the clock now reads 0: a second win would
  // hide every star.
  engine::GameObject& late = rig.world().createObject("late", &rig.object("/Targets"));
  rig.frames(3);
  // Makes sure the controller saw the count rise; otherwise the fall to 0 below would be no new
  // event and the test would prove nothing.
  EXPECT_EQ(rig.on<gamecntroler>("/gamecontroller").childcount, 1);
  clock.star = 0;
  rig.world().destroy(late);
  rig.frames(3);
  EXPECT_EQ(rig.on<gamecntroler>("/gamecontroller").childcount, 0);
  // The first win needed no more than 0.2 s, so a second one would have shown itself within this
  // second.
  rig.seconds(1.0f);
  EXPECT_TRUE(rig.object("/Canvas/levelcomplete").activeSelf());
  for (int i = 1; i <= 3; ++i)
    EXPECT_TRUE(rig.object("/Canvas/levelcomplete/star (" + std::to_string(i) + ")").activeSelf());
}

TEST(CompletionTest, APendingWinDoesNothingOnceTheLevelIsBeingLeft) {
  OutcomeRig rig("single", 5);
  rig.frames(2);
  auto& trigger = rig.on<triggringcollision>("/triggringpoint");
  // Queued with no delay, the step is due as soon as frames run. The menu button is pressed before
  // that, so the step is still pending when the level is left.
  ASSERT_EQ(trigger.startStep("levelcomplete", 0), engine::CallStatus::Ok);
  rig.on<gamecntroler>("/gamecontroller").btnmainmenu();
  rig.frames(2);
  EXPECT_TRUE(trigger.timescale);
  EXPECT_EQ(rig.eventCount("pref", "star"), 0);
  EXPECT_TRUE(rig.on<gamecntroler>("/gamecontroller").gameoverchk);
}

TEST(MissingLinks, EndStepsLogWhatTheyCannotShow) {
  // Each case first cuts its link, if it has one to cut, then ends the level. The lambdas capture
  // nothing, which lets them convert to plain function pointers.
  const struct {
    const char* scene;
    int level;
    void (*unlink)(OutcomeRig&);
    void (*play)(OutcomeRig&);
    const char* line;
  } cases[] = {
      {"single", 10,
       [](OutcomeRig& r) { r.on<gamecntroler>("/gamecontroller").levleallgamecomplet = {}; },
       [](OutcomeRig& r) { r.on<levelplay::destruction>("/Targets/crate").DestructObject(); },
       "the controller's levleallgamecomplet is not set; not shown"},
      {"single", 3,
       [](OutcomeRig& r) { r.on<triggringcollision>("/triggringpoint").rateusdilogis = {}; },
       [](OutcomeRig& r) { r.on<levelplay::destruction>("/Targets/crate").DestructObject(); },
       "rateusdilogis is not set; not shown"},
      {"targets", 22, [](OutcomeRig&) {},  // the bare target has no collisiondetec
       [](OutcomeRig& r) {
         engine::GameObject& ground = r.world().createObject("slab");
         ground.setTag("ground");
         engine::Collision touch;
         touch.gameObject = &ground;
         r.on<levelplay::destruction>("/Targets/bare").onCollisionEnter(touch);
       },
       "collisiondetec (with a collisiondetectionscript) is not set; no game over"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    OutcomeRig rig(c.scene, c.level);
    rig.frames(2);
    c.unlink(rig);
    c.play(rig);
    // Long enough for the slowest case, a game over about one second after the contact.
    rig.seconds(1.3f);
    EXPECT_EQ(rig.eventCount("log", c.line), 1);
  }
}

TEST(TriggerPointHazard, NeedsBothTheTriggerPointAndTheController) {
  const struct {
    bool triggerPoint, controller, endsLevel;
  } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "trigger point " << c.triggerPoint << ", controller " << c.controller);
    OutcomeRig rig("hazard", 16);
    rig.frames(2);
    // Switched off only after the scene has run two frames, so the state at the time of the
    // contact decides, not the one at start.
    rig.object("/triggringpoint").setActive(c.triggerPoint);
    rig.object("/gamecontroller").setActive(c.controller);
    auto& hazard = rig.on<levelplay::collisionscript>("/hazard");
    hazard.onTriggerEnter(rig.on<engine::Collider>("/wall"));
    rig.seconds(0.6f);
    EXPECT_EQ(rig.object("/Canvas/gameoverdialog").activeSelf(), c.endsLevel);
    EXPECT_EQ(rig.eventCount("vibrate"), c.endsLevel ? 1 : 0);
  }
}

}  // namespace
}  // namespace outcomestest
