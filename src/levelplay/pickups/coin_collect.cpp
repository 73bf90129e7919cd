/*
 * Counts coins in two totals, one for this component and one for the stored balance. The balance
 * is loaded once in start; each pickup then raises both totals, writes the balance to the
 * preferences and hides the coin, while update copies the first total to the labels.
 */
#include "levelplay/pickups/coin_collect.h"

#include "platform/physics/collider.h"
#include "shared/names.h"
#include "shared/pref_keys.h"
#include "shared/stored_values.h"

namespace levelplay {

using engine::Engine;

void coin_collect::start() {
  Total_coins = Engine::current().prefs().getInt(keys::kCoin);
}

void coin_collect::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& obj = other.gameObject();
  // A coin already taken (by another of the player's colliders) is not counted twice.
  if (!obj.compareTag(tags::kCoin) || !obj.activeInHierarchy()) return;
  if (engine::AudioSource* s = coinsounds.get()) s->play();
  // From a stored balance of 250 and a coin count of 0, three pickups give coin = 30 and
  // Total_coins = 280.
  coin = stored::saturatingAdd(coin, 10);
  Total_coins = stored::saturatingAdd(Total_coins, 10);
  Engine::current().prefs().setInt(keys::kCoin, Total_coins);
  if (engine::Text* t = coins.get()) t->text = std::to_string(coin);
  // Hiding the coin is what makes the activeInHierarchy test above reject a second hit on it.
  obj.setActive(false);
}

void coin_collect::update() {
  // These labels are refreshed per frame, so they are right whenever their panel is shown; an
  // unset label is skipped.
  if (engine::Text* t = earnedcoins.get()) t->text = std::to_string(coin);
  if (engine::Text* t = lvlcompletecoins.get()) t->text = std::to_string(coin);
}

void coin_collect::describe(engine::TypeBuilder<coin_collect>& t) {
  t.name("coin_collect")
      .field("coins", &coin_collect::coins)
      .field("earnedcoins", &coin_collect::earnedcoins)
      .field("lvlcompletecoins", &coin_collect::lvlcompletecoins)
      .field("coin", &coin_collect::coin)
      .field("Total_coins", &coin_collect::Total_coins)
      .field("coinsounds", &coin_collect::coinsounds);
}

}  // namespace levelplay
