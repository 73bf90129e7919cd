/*
 * Runs an endless loop that keeps a flash object dark for a random time, then lit for another, and
 * starts a thunder routine with each flash.
 */
#include "sceneeffects/storm/Lightning.h"

#include "platform/audio/audio_source.h"

namespace sceneeffects {

using engine::Engine;

void Lightning::start() {
  light();
}

engine::Routine Lightning::light() {
  engine::Random& random = Engine::current().random();
  for (;;) {
    co_await engine::WaitSeconds{random.range(offMin, offMax)};
    // Resolved again after each wait, since the object may have gone in the meantime; the loop
    // then goes on without it.
    if (engine::GameObject* flash = lightningObject.get()) flash->setActive(true);
    // Not awaited: the thunder waits 0.25 to 2 seconds on its own, so the flash may be dark again
    // before the clip plays.
    soundfx();
    co_await engine::WaitSeconds{random.range(onMin, onMax)};
    if (engine::GameObject* flash = lightningObject.get()) flash->setActive(false);
  }
}

engine::Routine Lightning::soundfx() {
  engine::Random& random = Engine::current().random();
  co_await engine::WaitSeconds{random.range(0.25f, 2.0f)};
  // Without clips or a sound source there is nothing to play.
  if (Thunder.empty()) co_return;
  // Looked up after the delay, so what counts is the source present when the thunder is due.
  auto* source = gameObject().getComponent<engine::AudioSource>();
  if (!source) co_return;
  const int pick = random.range(0, static_cast<int>(Thunder.size()));
  source->playOneShot(Thunder[static_cast<std::size_t>(pick)]);
}

void Lightning::describe(engine::TypeBuilder<Lightning>& t) {
  t.name("Lightning")
      .field("offMin", &Lightning::offMin)
      .field("offMax", &Lightning::offMax)
      .field("onMin", &Lightning::onMin)
      .field("onMax", &Lightning::onMax)
      .field("Lightning", &Lightning::lightningObject)
      .field("Thunder", &Lightning::Thunder)
      .method("light", &Lightning::light)
      .method("soundfx", &Lightning::soundfx);
}

}  // namespace sceneeffects
