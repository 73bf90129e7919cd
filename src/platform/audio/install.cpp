/*
 * Adds the audio module only when the engine lacks one, then registers the AudioSource type.
 */
#include "platform/audio/install.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"

namespace engine {

void installAudio(Engine& engine) {
  if (!engine.module<Audio>()) engine.addModule(std::make_unique<Audio>());
  engine.types().add<AudioSource>();
}

}  // namespace engine
