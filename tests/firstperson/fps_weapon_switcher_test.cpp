#include "platform/packages/firstperson/fps_weapon_switcher.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "firstperson/support/fps_rig.h"

namespace fpstest {
namespace {

// Stands in for a level set-up that rewrites the weapons in its own start: out-of-range
// first weapon, weapon 0 hidden, weapon 1 shown, most weapons no longer owned.
class WeaponSetUp : public engine::Component {
 public:
  engine::Ref<engine::FpsWeaponSwitcher> switcher;
  void start() override {
    engine::FpsWeaponSwitcher& s = *switcher;
    s.firstWeapon = 7;
    s.weaponOrder[0]->setActive(false);
    s.weaponOrder[1]->setActive(true);
    for (int i : {0, 2, 3, 4, 5})
      s.weaponOrder[i]->getComponent<engine::FpsWeapon>()->haveWeapon = false;
  }
  static void describe(engine::TypeBuilder<WeaponSetUp>& t) { t.name("WeaponSetUp"); }
};

class FpsWeaponSwitcherTest : public ::testing::Test {
 protected:
  testcommon::GameRig rig_{testcommon::fixture("firstperson")};
  engine::FpsWeaponSwitcher* switcher_ = nullptr;

  // A switcher over weapons 0..n-1 with the given owned flags, all of them active as a
  // scene may leave them.
  void build(const std::vector<bool>& owned, int firstWeapon) {
    engine::GameObject& holder = rig_.world().createObject("PlayerWeapon");
    switcher_ = &holder.addComponent<engine::FpsWeaponSwitcher>();
    switcher_->firstWeapon = firstWeapon;
    for (std::size_t i = 0; i < owned.size(); ++i)
      switcher_->weaponOrder.push_back(
          &addWeapon("w" + std::to_string(i), owned[i], &holder).gameObject());
  }
  void setActive(const std::vector<int>& on) {
    for (std::size_t i = 0; i < switcher_->weaponOrder.size(); ++i)
      switcher_->weaponOrder[i]->setActive(std::find(on.begin(), on.end(), int(i)) != on.end());
  }
  // Indices of the weapon objects that are active.
  std::vector<int> inHand() const {
    std::vector<int> out;
    for (std::size_t i = 0; i < switcher_->weaponOrder.size(); ++i)
      if (switcher_->weaponOrder[i]->activeSelf()) out.push_back(int(i));
    return out;
  }
};

TEST_F(FpsWeaponSwitcherTest, PutsExactlyOneOwnedWeaponInHandStartingFromTheFirstWeapon) {
  struct Case {
    std::vector<bool> owned;
    int first;
    int want;
  };
  const Case cases[] = {
      {{true, true, true}, 1, 1},
      {{true, false, true}, 1, 2},   // unowned first weapon: the next owned one
      {{true, false, false}, 1, 0},  // wrapping round the list
  };
  for (const Case& c : cases) {
    rig_.restart();  // a fresh engine: each row needs its own start
    build(c.owned, c.first);
    rig_.frames(1);
    EXPECT_EQ(inHand(), std::vector<int>{c.want}) << "first " << c.first;
    EXPECT_EQ(switcher_->currentWeapon, c.want) << "first " << c.first;
    EXPECT_EQ(switcher_->heldWeapon(),
              switcher_->weaponOrder[c.want]->getComponent<engine::FpsWeapon>());
  }
}

TEST_F(FpsWeaponSwitcherTest, NextAndPreviousSkipWeaponsThatAreNotOwned) {
  build({true, false, true, false, true}, 0);
  rig_.frames(1);
  const int forward[] = {2, 4, 0, 2};
  for (int want : forward) {
    EXPECT_TRUE(switcher_->selectNext());
    EXPECT_EQ(inHand(), std::vector<int>{want});
  }
  const int backward[] = {0, 4, 2, 0};
  for (int want : backward) {
    EXPECT_TRUE(switcher_->selectPrevious());
    EXPECT_EQ(inHand(), std::vector<int>{want});
  }
}

TEST_F(FpsWeaponSwitcherTest, WithOnlyOneOwnedWeaponNextAndPreviousChangeNothing) {
  build({false, true, false}, 0);
  rig_.frames(1);
  ASSERT_EQ(inHand(), std::vector<int>{1});
  EXPECT_FALSE(switcher_->selectNext());
  EXPECT_FALSE(switcher_->selectPrevious());
  EXPECT_EQ(inHand(), std::vector<int>{1});
  EXPECT_FALSE(switcher_->selectWeapon(2));
  EXPECT_EQ(inHand(), std::vector<int>{1});
}

TEST_F(FpsWeaponSwitcherTest, OutOfRangeFirstWeaponChangesNothing) {
  for (int first : {7, -1, 100}) {
    rig_.restart();  // a fresh engine: each row needs its own start
    build(std::vector<bool>(7, true), first);
    setActive({3});
    rig_.frames(2);
    EXPECT_EQ(inHand(), std::vector<int>{3}) << "first " << first;
    EXPECT_EQ(switcher_->currentWeapon, 3) << "first " << first;
  }
}

TEST_F(FpsWeaponSwitcherTest, FirstWeaponWrittenLaterReappliesOnlyWhenInRange) {
  build({true, true, true, true}, 0);
  rig_.frames(1);
  ASSERT_EQ(inHand(), std::vector<int>{0});
  switcher_->firstWeapon = 2;
  rig_.frames(1);
  EXPECT_EQ(inHand(), std::vector<int>{2});
  switcher_->firstWeapon = 4;  // one past the list
  rig_.frames(1);
  EXPECT_EQ(inHand(), std::vector<int>{2});
  EXPECT_EQ(switcher_->currentWeapon, 2);
}

TEST_F(FpsWeaponSwitcherTest, FollowsWeaponObjectsShownAndHiddenByOthers) {
  build({true, true, true}, 0);
  rig_.frames(1);
  setActive({1});
  rig_.frames(1);
  EXPECT_EQ(switcher_->currentWeapon, 1);
  EXPECT_TRUE(switcher_->selectNext());
  EXPECT_EQ(inHand(), std::vector<int>{2});
}

TEST_F(FpsWeaponSwitcherTest, SetUpInAnotherStartGivesTheSameHandWhicheverStartsFirst) {
  for (bool setUpFirst : {true, false}) {
    rig_.restart();  // a fresh engine: each row needs its own start
    auto& level = rig_.world().createObject("gamecontroller");
    auto& holder = rig_.world().createObject("PlayerWeapon");
    WeaponSetUp* setUp = setUpFirst ? &level.addComponent<WeaponSetUp>() : nullptr;
    switcher_ = &holder.addComponent<engine::FpsWeaponSwitcher>();
    if (!setUp) setUp = &level.addComponent<WeaponSetUp>();
    setUp->switcher = switcher_;
    switcher_->firstWeapon = 0;
    for (int i = 0; i < 7; ++i)
      switcher_->weaponOrder.push_back(
          &addWeapon("w" + std::to_string(i), true, &holder).gameObject());
    setActive({0});
    rig_.frames(2);
    EXPECT_EQ(inHand(), std::vector<int>{1}) << (setUpFirst ? "set-up first" : "switcher first");
    EXPECT_EQ(switcher_->currentWeapon, 1);
    EXPECT_TRUE(switcher_->selectNext());  // weapon 6 is the only other one still owned
    EXPECT_EQ(inHand(), std::vector<int>{6});
  }
}

}  // namespace
}  // namespace fpstest
