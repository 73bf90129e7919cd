// Lightning: random dark intervals and flashes, a thunder clip after each flash, and the storm
// without clips.

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "sceneeffects/storm/Lightning.h"

namespace stormtest {
namespace {

constexpr float kDt = 0.02f;

struct Flash {
  double on = 0, off = -1;  // game times of the switch on and off
};

// Runs `seconds` frame by frame, keeping each flash of the flash object at `path` and the game
// time of every thunder played by `source`.
struct Watch {
  std::vector<Flash> flashes;
  std::vector<double> thunders;
  std::vector<std::string> clips;
  double firstFrame = 0;
  bool changedBeforeFirstFlash = false;

  void run(testcommon::GameRig& rig, const std::string& path, const std::string& source,
           float seconds) {
    engine::GameObject& flash = rig.object(path);
    bool wasOn = flash.activeSelf();
    std::size_t heard = 0;
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
      rig.frames(1, kDt);
      const double now = rig.engine().time().time();
      if (i == 0) firstFrame = now;
      const bool on = flash.activeSelf();
      if (on && !wasOn) flashes.push_back({now});
      if (!on && wasOn && !flashes.empty()) flashes.back().off = now;
      wasOn = on;
      const std::vector<std::string> sounds = rig.events("sound");
      for (; heard < sounds.size(); ++heard)
        if (sounds[heard].find(" on " + source) != std::string::npos) {
          thunders.push_back(now);
          clips.push_back(sounds[heard]);
        }
    }
  }
};

struct Ranges {
  const char* what;
  float offMin, offMax, onMin, onMax;
  friend void PrintTo(const Ranges& r, std::ostream* os) { *os << r.what; }
};

class LightningRanges : public ::testing::TestWithParam<Ranges> {};

// At the defaults, and with each range given the wrong way round (drawn from the ordered pair).
TEST_P(LightningRanges, FlashesLastATenthToOneSecondAndDarkIntervalsFiveToThirty) {
  testcommon::GameRig rig(testcommon::fixture("storm"));
  rig.load("lightning");
  auto& storm = rig.on<sceneeffects::Lightning>("/Storm");
  const Ranges& r = GetParam();
  storm.offMin = r.offMin;
  storm.offMax = r.offMax;
  storm.onMin = r.onMin;
  storm.onMax = r.onMax;
  Watch w;
  w.run(rig, "/Storm/Flash", "/Storm", 1500);
  ASSERT_GE(w.flashes.size(), 40u);
  double shortestOn = 1e9, longestOn = 0, shortestOff = 1e9, longestOff = 0;
  double darkFrom = w.firstFrame;  // the loop starts in the first frame
  for (const Flash& f : w.flashes) {
    if (f.off < 0) break;  // still flashing at the end
    const double dark = f.on - darkFrom, lit = f.off - f.on;
    // A wait ends in the first frame that reaches it.
    EXPECT_GE(dark, 5 - 1e-4);
    EXPECT_LT(dark, 30 + kDt + 1e-4);
    EXPECT_GE(lit, 0.1 - 1e-4);
    EXPECT_LT(lit, 1 + kDt + 1e-4);
    shortestOn = std::min(shortestOn, lit);
    longestOn = std::max(longestOn, lit);
    shortestOff = std::min(shortestOff, dark);
    longestOff = std::max(longestOff, dark);
    darkFrom = f.off;
  }
  // The whole ranges are used, not a fixed value.
  EXPECT_LT(shortestOn, 0.3);
  EXPECT_GT(longestOn, 0.8);
  EXPECT_LT(shortestOff, 9);
  EXPECT_GT(longestOff, 26);
  EXPECT_EQ(rig.problems(), 0);
}

INSTANTIATE_TEST_SUITE_P(Storm, LightningRanges,
                         ::testing::Values(Ranges{"defaults", 5, 30, 0.1f, 1},
                                           Ranges{"swapped", 30, 5, 1, 0.1f}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(Lightning, EachFlashBringsOneThunderAQuarterToTwoSecondsLaterFromTheList) {
  testcommon::GameRig rig(testcommon::fixture("storm"));
  rig.load("lightning");
  Watch w;
  w.run(rig, "/Storm/Flash", "/Storm", 600);
  ASSERT_GE(w.flashes.size(), 10u);
  // The last flash's thunder may still be on its way.
  ASSERT_GE(w.thunders.size(), w.flashes.size() - 1);
  ASSERT_LE(w.thunders.size(), w.flashes.size());
  std::set<std::string> used;
  for (std::size_t i = 0; i < w.thunders.size(); ++i) {
    const double delay = w.thunders[i] - w.flashes[i].on;
    EXPECT_GE(delay, 0.25 - 1e-4) << i;
    EXPECT_LT(delay, 2 + kDt + 1e-4) << i;
    // Played over whatever plays, on the storm's own source.
    EXPECT_EQ(w.clips[i].rfind("one shot thunder", 0), 0u) << w.clips[i];
    used.insert(w.clips[i].substr(0, w.clips[i].find(" on ")));
  }
  EXPECT_EQ(used,
            (std::set<std::string>{"one shot thunder1", "one shot thunder2", "one shot thunder3"}));
}

TEST(Lightning, TheFlashObjectKeepsItsSceneStateUntilTheFirstFlash) {
  testcommon::GameRig rig(testcommon::fixture("storm"));
  rig.load("lightning");
  engine::GameObject& flash = rig.object("/Storm/Flash");
  rig.seconds(4.9f, kDt);
  EXPECT_FALSE(flash.activeSelf()) << "no flash before the shortest dark interval";
  flash.setActive(true);
  rig.seconds(0.09f, kDt);
  EXPECT_TRUE(flash.activeSelf()) << "nothing switches it off before a flash of its own";
}

TEST(Lightning, WithoutThunderClipsTheFlashesGoOnInSilence) {
  testcommon::GameRig rig(testcommon::fixture("storm"));
  rig.load("lightning");
  Watch w;
  w.run(rig, "/Silent/Flash", "/Silent", 12);
  // One second dark, 0.2 s lit, over and over.
  ASSERT_GE(w.flashes.size(), 9u);
  for (std::size_t i = 1; i + 1 < w.flashes.size(); ++i) {
    EXPECT_NEAR(w.flashes[i].on - w.flashes[i - 1].off, 1, kDt + 1e-4);
    EXPECT_NEAR(w.flashes[i].off - w.flashes[i].on, 0.2, kDt + 1e-4);
  }
  EXPECT_TRUE(w.thunders.empty());
  EXPECT_EQ(rig.problems(), 0) << "an empty clip list is not an error";
}

}  // namespace
}  // namespace stormtest
