/*
 * Connects both ad services to the engine: their log and timeline output, their clock, and the
 * lookup of the module that holds them.
 */
#include "platform/packages/ads/ads_module.h"

#include <stdexcept>

#include "platform/core/engine.h"

namespace engine {

// The services receive a reference to a module still under construction; engine_ and config_ are
// declared before them and so are already set.
AdsModule::AdsModule(Engine& engine, AdsConfig config)
    : engine_(engine), config_(std::move(config)), video_(*this), mobile_(*this) {}

void AdsModule::record(const std::string& text) {
  engine_.timeline().record("ad", text);
}

void AdsModule::warn(const std::string& text) {
  engine_.log().warning(text);
}

// Whatever the callback throws ends here, so the calling service carries on with its own work.
void AdsModule::deliver(const char* what, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    engine_.log().error(std::string(what) + " threw: " + e.what());
  } catch (...) {
    engine_.log().error(std::string(what) + " threw an unknown exception");
  }
}

void AdsModule::joinFrame(FrameHooks& frame) {
  frame.add(FramePhase::Input, ModuleOrder::Ads, [this] { advance(); });
}

void AdsModule::advance() {
  const double dt = engine_.time().unscaledDeltaTime();
  video_.advance(dt);
  mobile_.advance(dt);
}

AdsModule* findAdsModule() {
  // The exists check comes first, so this can be called when no engine is left, as a banner's
  // destructor may do.
  return Engine::exists() ? Engine::current().module<AdsModule>() : nullptr;
}

AdsModule& adsModule() {
  AdsModule* m = findAdsModule();
  if (!m) throw std::logic_error("the ad services are not installed (engine::installAds)");
  return *m;
}

VideoAds& videoAds() {
  return adsModule().video();
}

MobileAds& mobileAds() {
  return adsModule().mobile();
}

}  // namespace engine
