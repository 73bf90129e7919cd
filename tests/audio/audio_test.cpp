// The global audio pause and sound sources: what is recorded and how long a clip plays.

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/install.h"

namespace engine {
namespace {

// Gives the tests an engine with audio installed and a quick way to make a source on an object of
// its own.
class AudioTest : public ::testing::Test {
 protected:
  // The object's name matters, because it comes back as a path in the recorded events: "coin"
  // appears as "/coin".
  AudioSource& source(const std::string& name, const std::string& clip) {
    AudioSource& s = rig_.create(name).addComponent<AudioSource>();
    s.clip.name = clip;
    return s;
  }
  testcommon::TestEngine rig_{{.install = installAudio}};
};

// Each value is set twice, yet only the two real changes may appear among the events.
TEST_F(AudioTest, ThePauseIsRecordedOnlyWhenItChanges) {
  EXPECT_FALSE(audio().paused());
  audio().setPaused(true);
  audio().setPaused(true);
  EXPECT_TRUE(audio().paused());
  audio().setPaused(false);
  audio().setPaused(false);
  EXPECT_FALSE(audio().paused());
  EXPECT_EQ(rig_.events("audio"), (std::vector<std::string>{"paused", "playing"}));
}

TEST_F(AudioTest, AClipPlaysForItsLengthAtItsPitchAndStandsStillWhilePaused) {
  AudioSource& coin = source("coin", "coin");
  coin.clipLength = 1;
  coin.pitch = 2;  // twice as fast: half a second
  coin.play();
  EXPECT_TRUE(coin.isPlaying());
  // At pitch 2 the 1 s clip lasts 0.5 s. It plays for 0.4 s, the 3 s pause adds nothing, and the
  // last 0.2 s brings it to 0.6 s, past its end.
  rig_.seconds(0.4f);
  EXPECT_TRUE(coin.isPlaying());
  audio().setPaused(true);
  rig_.seconds(3);
  EXPECT_TRUE(coin.isPlaying());
  audio().setPaused(false);
  rig_.seconds(0.2f);
  EXPECT_FALSE(coin.isPlaying());
  EXPECT_EQ(rig_.events("sound"), (std::vector<std::string>{"play coin on /coin pitch 2"}));
}

// Three separate reasons for silence: a clip without a name, a disabled source and an inactive
// object. None of them may leave a sound event.
TEST_F(AudioTest, SourcesThatCannotPlayStaySilent) {
  AudioSource& none = source("none", "");
  none.play();
  EXPECT_FALSE(none.isPlaying());
  AudioSource& off = source("off", "crash");
  off.setEnabled(false);
  off.play();
  EXPECT_FALSE(off.isPlaying());
  AudioSource& hidden = source("hidden", "crash");
  hidden.gameObject().setActive(false);
  hidden.play();
  EXPECT_TRUE(rig_.events("sound").empty());
}

TEST_F(AudioTest, OneShotsLoopsAndStopping) {
  AudioSource& s = source("horn", "horn");
  audio().setPaused(true);
  // A one-shot is recorded even during the pause, marked "(paused)", but does not make the source
  // count as playing.
  s.playOneShot();
  EXPECT_FALSE(s.isPlaying());
  s.loop = true;
  s.play();
  rig_.seconds(5);
  EXPECT_TRUE(s.isPlaying());
  s.gameObject().setActive(false);
  // Switching the object back on must not resume the sound; a new play would be needed.
  s.gameObject().setActive(true);
  EXPECT_FALSE(s.isPlaying());  // disabling stops it
  EXPECT_EQ(rig_.events("sound"), (std::vector<std::string>{"one shot horn on /horn (paused)",
                                                            "play horn on /horn (paused)"}));
}

TEST_F(AudioTest, AGivenClipPlaysOnceOverTheCurrentOneWithoutCuttingIt) {
  AudioSource& s = source("storm", "rain");
  s.clipLength = 10;
  s.play();
  rig_.seconds(1);
  s.playOneShot(AudioClip{"thunder2"});
  s.playOneShot(AudioClip{"thunder1"}, 0.5f);
  // A clip without a name is dropped silently, so only the rain and the two thunders are recorded.
  s.playOneShot(AudioClip{});
  EXPECT_TRUE(s.isPlaying()) << "the rain goes on";
  EXPECT_EQ(s.clip.name, "rain") << "the source keeps its own clip";
  EXPECT_EQ(rig_.events("sound"),
            (std::vector<std::string>{"play rain on /storm", "one shot thunder2 on /storm",
                                      "one shot at 0.5 x volume thunder1 on /storm"}));
  s.setEnabled(false);
  s.playOneShot(AudioClip{"thunder3"});
  EXPECT_EQ(rig_.events("sound").size(), 3u) << "a disabled source plays nothing";
}

TEST_F(AudioTest, PlayOnAwakePlaysOnceWhenFirstEnabled) {
  GameObject& o = rig_.create("music");
  // The object is switched off before the source is added, so that clip and playOnAwake are set
  // before the first enabling reads them.
  o.setActive(false);
  AudioSource& s = o.addComponent<AudioSource>();
  s.clip.name = "theme";
  s.playOnAwake = true;
  EXPECT_TRUE(rig_.events("sound").empty());
  o.setActive(true);
  EXPECT_TRUE(s.isPlaying());
  // A second round of disabling and enabling must not start the theme again, so the event count
  // stays at 1.
  o.setActive(false);
  o.setActive(true);
  EXPECT_EQ(rig_.events("sound").size(), 1u);
}

}  // namespace
}  // namespace engine
