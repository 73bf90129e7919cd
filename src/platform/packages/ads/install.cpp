/*
 * Adds the ad module, configured from the engine's settings, unless one is already there.
 */
#include "platform/packages/ads/install.h"

#include "platform/packages/ads/ads_module.h"

namespace engine {

void installAds(Engine& engine) {
  if (engine.module<AdsModule>()) return;
  engine.addModule(std::make_unique<AdsModule>(engine, AdsConfig::fromSettings(engine.settings())));
}

}  // namespace engine
