#include "frontend/showroom/showroom.h"

#include "platform/core/web.h"
#include "shared/pref_keys.h"
#include "shared/scene_ids.h"
#include "shared/stored_values.h"

namespace frontend {

using engine::Engine;

void Showroom::update() {
  coins->text = std::to_string(coin);
  Engine::current().device().setOrientation(engine::ScreenOrientation::LandscapeLeft);
}

void Showroom::nextlevel() {
  Engine::current().scenes().load(scenes::kBuildLevelReplay);
}

void Showroom::backlevel() {
  Engine::current().scenes().load(scenes::kBuildSplash);
}

void Showroom::wait() {
  adimage->setActive(false);
}

engine::Routine Showroom::HasConnection() {
  Engine& e = Engine::current();
  // The request lives in this routine: when the showroom goes, the routine and its request
  // end with it, and a late answer finds nothing to touch.
  engine::WebRequest www;
  engine::startWebRequest(www, e.settings().getString("probe.url"),
                          engine::WebRequest::Timeouts::probe(e.settings()));
  // libcurl ends the request at its timeout; a scripted answer at the same time on the clock.
  co_await engine::WaitUntil{[&www] { return www.isDone(); }};
  // Completed: an answer arrived. A refused connection, a timeout or an HTTP error did not.
  const bool completed = www.error().empty();
  if (completed && www.bytes() > 0) {
    addCoins(500);
  } else {
    if (completed && www.bytes() == 0) engine::debugLog("no connection");
    adNotReady();
  }
}

void Showroom::adNotReady() {
  adimage->setActive(true);
  invoke(&Showroom::wait, 5);
}

void Showroom::play_ad() {
  adimage->setActive(false);
  lock_main->setActive(false);
  adbutt->setActive(false);
  select1->setActive(true);
}

void Showroom::unlock_show() {
  lock_main->setActive(false);
  adbutt->setActive(false);
  select1->setActive(true);
}

void Showroom::showStoredCoins() {
  coin = Engine::current().prefs().getInt(keys::kCoin);
  coins->text = std::to_string(coin);
}

void Showroom::addCoins(int amount) {
  coin = stored::saturatingAdd(coin, amount);
  Engine::current().prefs().setInt(keys::kCoin, coin);
}

void Showroom::payFromStore(int price) {
  coin = stored::addTo(keys::kCoin, -price);
}

void Showroom::resetFirstRun(const char* once, const char* const (&carKeys)[4]) {
  auto& prefs = Engine::current().prefs();
  prefs.setInt(once, 100);
  for (const char* key : carKeys) prefs.setInt(key, 0);
}

void Showroom::setStats(const Stats& stats) {
  speed1->setValue(stats.speed);
  stering1->setValue(stats.steering);
  break1is->setValue(stats.brake);
}

void Showroom::arrivedByNext(int t, const Stats& stats) {
  setStats(stats);
  if (t == 1) {
    a += 1;
    back1->setActive(true);
  }
  if (t == 4) next1->setActive(false);
}

void Showroom::arrivedByBack(int t, const Stats& stats) {
  setStats(stats);
  next1->setActive(true);
  back1->setActive(t >= 1 && t <= 3);
}

void Showroom::countBackWithoutMotion() {
  if (a == 0) return;
  i -= 1;
  if (i == 0) {
    lock_main->setActive(false);
    select1->setActive(true);
    adbutt->setActive(false);
  }
}

}  // namespace frontend
