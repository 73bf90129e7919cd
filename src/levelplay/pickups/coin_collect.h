#pragma once
// Coins picked up by the player: worth 10 each, added at once to the stored balance.

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/ui/text.h"

namespace levelplay {

class coin_collect : public engine::Component {
 public:
  engine::Ref<engine::Text> coins;
  engine::Ref<engine::Text> earnedcoins;
  engine::Ref<engine::Text> lvlcompletecoins;
  int coin = 0;
  int Total_coins = 0;
  engine::Ref<engine::AudioSource> coinsounds;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void update() override;

  static void describe(engine::TypeBuilder<coin_collect>& t);
};

}  // namespace levelplay
