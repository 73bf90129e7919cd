#pragma once
// A sound source on an object: plays its clip (recorded on the timeline) at a pitch.

#include "platform/audio/audio_clip.h"
#include "platform/core/engine.h"
#include "platform/core/enabled_field.h"

namespace engine {

class AudioSource : public Component {
 public:
  /// The clip `play` plays.
  AudioClip clip;
  /// Playback speed and pitch factor (1 plays the clip as recorded).
  float pitch = 1;
  /// Loudness, 0 to 1.
  float volume = 1;
  /// Plays again from the start at the end, until stopped.
  bool loop = false;
  /// Plays when the source is first enabled.
  bool playOnAwake = false;
  /// Seconds the clip lasts at pitch 1 (clips carry no sound data here).
  float clipLength = 1;

  /// Starts the clip from its beginning.
  void play();
  /// Plays the clip once over whatever plays, without changing what `isPlaying` reports.
  void playOneShot();
  /// Plays `other` once over whatever plays; the source's own clip and what plays stay as they
  /// are. `volumeScale` scales the source's volume for this sound.
  void playOneShot(const AudioClip& other, float volumeScale = 1);
  /// Stops the clip.
  void stop();
  /// True from `play` until the clip has run out (audio time stands still while paused).
  bool isPlaying() const;

  void onEnable() override;
  void onDisable() override;
  static void describe(TypeBuilder<AudioSource>& t);

 private:
  void record(const char* what, const AudioClip& played) const;
  EnabledField enabledField_{*this};
  bool playing_ = false;
  bool awoken_ = false;
  double startedAt_ = 0;  // audio clock at play
};

}  // namespace engine
