// Coin pickups and the checkpoint chain at their edges: a full balance, a coin already taken,
// a chain already complete.

#include <climits>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "levelplay/pickups/checkpoints.h"
#include "levelplay/pickups/coin_collect.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/ui/text.h"

namespace pickuptest {
namespace {

using engine::GameObject;

// Checks coin collection and the checkpoint chain by calling `onTriggerEnter` directly, so no
// physics overlap is needed. The coin fixture puts the collector and its sound on a player and
// links them to a counter text; tests then adjust stored values or links, run a frame and hand in
// coins. Results are read from the collector's own count, the saved "coin" balance, the counter
// text and whether the coin is still active.
class Coins : public ::testing::Test {
 protected:
  // The members are all built before this body runs, so the links are in place before any frame.
  Coins() {
    collect_.coins = &counter_;
    collect_.coinsounds = &sound_;
  }
  /// A coin trigger with the given tag.
  engine::Collider& coin(const std::string& tag) {
    GameObject& o = rig_.create("coin");
    o.setTag(tag);
    auto& box = o.addComponent<engine::BoxCollider>();
    box.isTrigger = true;
    return box;
  }
  // The rig has to come first: members are initialised in the order declared, and those below
  // refer to objects it creates. For the same reason the player precedes its sound and collector.
  testcommon::GameRig rig_;
  engine::Text& counter_ = rig_.create("counter").addComponent<engine::Text>();
  GameObject& player_ = rig_.create("Player");
  engine::AudioSource& sound_ = player_.addComponent<engine::AudioSource>();
  levelplay::coin_collect& collect_ = player_.addComponent<levelplay::coin_collect>();
};

TEST_F(Coins, APickupPlaysTheSoundAndHidesTheCoin) {
  sound_.clip.name = "coin";
  rig_.frames(1);
  engine::Collider& c = coin("Coin");
  collect_.onTriggerEnter(c);
  EXPECT_TRUE(sound_.isPlaying());
  EXPECT_FALSE(c.gameObject().activeSelf());
  EXPECT_EQ(counter_.text, "10");
}

TEST_F(Coins, ACoinAlreadyTakenIsNotCountedAgain) {
  // Stored before the first frame, so the old balance is there from the component's start.
  rig_.prefs().setInt("coin", 250);
  rig_.frames(1);
  engine::Collider& c = coin("Coin");
  // Two of the player's colliders entering the same coin in one step.
  collect_.onTriggerEnter(c);
  // The first call hid the coin, so this one must add nothing: 250 + 10 gives 260, not 270.
  collect_.onTriggerEnter(c);
  EXPECT_EQ(collect_.coin, 10);
  EXPECT_EQ(rig_.prefs().getInt("coin"), 260);
}

TEST_F(Coins, OtherTagsAreIgnored) {
  rig_.frames(1);
  engine::Collider& c = coin("Enemy");
  collect_.onTriggerEnter(c);
  EXPECT_EQ(collect_.coin, 0);
  EXPECT_TRUE(c.gameObject().activeSelf());
  EXPECT_EQ(rig_.prefs().getInt("coin"), 0);
  EXPECT_FALSE(sound_.isPlaying());
}

TEST_F(Coins, TheBalanceAndTheCountStopAtTheLargest32BitValue) {
  // A coin is worth 10, so the balance still fits after the first pickup, at INT_MAX - 5, while
  // the count would pass the limit and stops at INT_MAX. The second pickup brings the balance to
  // its limit too.
  rig_.prefs().setInt("coin", INT_MAX - 15);
  rig_.frames(1);
  collect_.coin = INT_MAX - 5;
  collect_.onTriggerEnter(coin("Coin"));
  EXPECT_EQ(rig_.prefs().getInt("coin"), INT_MAX - 5);
  EXPECT_EQ(collect_.coin, INT_MAX);
  collect_.onTriggerEnter(coin("Coin"));
  EXPECT_EQ(rig_.prefs().getInt("coin"), INT_MAX);
  EXPECT_EQ(collect_.Total_coins, INT_MAX);
  EXPECT_EQ(collect_.coin, INT_MAX);
  EXPECT_EQ(counter_.text, "2147483647");
}

TEST_F(Coins, MissingTextsAndSoundAreSkipped) {
  collect_.coins = engine::Ref<engine::Text>();
  collect_.coinsounds = engine::Ref<engine::AudioSource>();
  rig_.frames(1);
  collect_.onTriggerEnter(coin("Coin"));
  rig_.frames(1);
  EXPECT_EQ(collect_.coin, 10);
  // The counter still exists but is no longer linked, so its text stays empty while the coin is
  // counted.
  EXPECT_EQ(counter_.text, "");
}

TEST(Checkpoints, ACompleteChainOrAnIndexOutsideItDoesNothing) {
  testcommon::GameRig rig;
  GameObject& cp = rig.create("cp");
  GameObject& parking = rig.create("parking");
  GameObject& player = rig.create("Player");
  player.setTag("Player");
  auto& box = player.addComponent<engine::BoxCollider>();
  auto& chain = rig.create("route").addComponent<levelplay::checkpoints>();
  // With a single checkpoint the first entry completes the chain and takes `i` from 0 to 1.
  chain.checkpts = {&cp};
  chain.Parkingpts = &parking;
  rig.frames(1);
  chain.onTriggerEnter(box);
  EXPECT_EQ(chain.i, 1);
  EXPECT_FALSE(cp.activeSelf());
  EXPECT_TRUE(parking.activeSelf());  // and no trigger point to show: passed over

  // Puts both objects back by hand, so that any action by the next entry would show.
  cp.setActive(true);
  parking.setActive(false);
  chain.onTriggerEnter(box);
  EXPECT_EQ(chain.i, 1);
  EXPECT_TRUE(cp.activeSelf());
  EXPECT_FALSE(parking.activeSelf());

  // Used as an index, -1 would read before the first element, so the entry must change nothing.
  chain.i = -1;  // a scene value before the chain
  chain.onTriggerEnter(box);
  EXPECT_EQ(chain.i, -1);
  EXPECT_TRUE(cp.activeSelf());
}

}  // namespace
}  // namespace pickuptest
