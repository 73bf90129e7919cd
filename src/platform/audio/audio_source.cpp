/*
 * Tells whether a clip would still be sounding by comparing the audio clock with the time noted at
 * play, so a global pause stretches the playing time without any work here. Plays and one-shots go
 * to the timeline as text; one-shots leave the playing state untouched.
 */
#include "platform/audio/audio_source.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/audio/audio.h"

namespace engine {

void AudioSource::record(const char* what, const AudioClip& played) const {
  Engine& e = Engine::current();
  const bool paused = audio().paused();
  std::string text = fmt::format("{} {} on {}", what, played.name, gameObject().path());
  if (pitch != 1) text += fmt::format(" pitch {:g}", pitch);
  if (paused) text += " (paused)";
  e.timeline().record("sound", std::move(text));
}

void AudioSource::play() {
  if (!clip || !isActiveAndEnabled()) return;
  playing_ = true;
  startedAt_ = audio().clock();
  record("play", clip);
}

void AudioSource::playOneShot() {
  playOneShot(clip);
}

void AudioSource::playOneShot(const AudioClip& other, float volumeScale) {
  if (!other || !isActiveAndEnabled()) return;
  if (volumeScale != 1)
    record(fmt::format("one shot at {:g} x volume", volumeScale).c_str(), other);
  else
    record("one shot", other);
}

void AudioSource::stop() {
  playing_ = false;
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !isActiveAndEnabled()) return false;
  if (loop) return true;
  const float speed = std::fabs(pitch);
  if (speed == 0) return true;  // a clip at pitch 0 never advances
  // A 3-second clip at pitch 1.5 or -1.5 lasts 2 seconds of audio time. The playing flag stays set
  // after that, so this clock test decides.
  return audio().clock() - startedAt_ < clipLength / speed;
}

void AudioSource::onEnable() {
  // Only the first enabling can start the clip; disabling stops it, and enabling the source again
  // leaves it stopped.
  if (awoken_) return;
  awoken_ = true;
  if (playOnAwake) play();
}

void AudioSource::onDisable() {
  stop();
}

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
  t.name("AudioSource")
      .field("enabled", &AudioSource::enabledField_)
      .field("clip", &AudioSource::clip)
      .field("pitch", &AudioSource::pitch)
      .field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("clipLength", &AudioSource::clipLength)
      .method("play", &AudioSource::play)
      .method("playOneShot", &AudioSource::playOneShot)
      .method("stop", &AudioSource::stop);
}

}  // namespace engine
