// Animation sets: play, loop modes, cross-fades and the current clip.

#include <gtest/gtest.h>

#include "platform/render/animation.h"
#include "platform/render/install.h"
#include "render/support/render_rig.h"

namespace rendertest {
namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::WrapMode;

// One character with three clips, one for each wrap mode, stepped in frames of 0.02 seconds. Clip
// times are sums of float steps, which is why they are compared with a tolerance.
class Animations : public ::testing::Test {
 protected:
  Animations() {
    engine::installRender(e_);
    // The object starts in its loading state so that the clips and the default clip name are set
    // before wake, the point at which the default clip begins to play.
    engine::GameObject& o = e_.world().createLoading("Character", "", nullptr, true);
    anim_ = &static_cast<Animation&>(
        e_.world().addComponent(o, std::make_unique<Animation>(), e_.types().add<Animation>()));
    anim_->clips = {clip("idle", 2, WrapMode::Loop), clip("wave", 1, WrapMode::Once),
                    clip("sm_run", 0.8f, WrapMode::PingPong)};
    anim_->clip = "idle";
    e_.world().wake(o);
  }
  static AnimationClip clip(const char* name, float length, WrapMode mode) {
    AnimationClip c;
    c.name = name;
    c.length = length;
    c.wrapMode = mode;
    return c;
  }
  void seconds(float s) {
    // Rounds to whole frames: 0.16 gives 8, and the added 0.5 keeps a product just under 8 from
    // being cut to 7.
    for (int i = 0, n = static_cast<int>(s * 50 + 0.5f); i < n; ++i) e_.frame(0.02f);
  }
  engine::Engine e_;
  Animation* anim_ = nullptr;
};

TEST_F(Animations, TheDefaultClipPlaysAtWakeAndLoops) {
  EXPECT_EQ(anim_->currentClip(), "idle");
  EXPECT_TRUE(anim_->isPlaying("idle"));
  seconds(2.5f);
  const AnimationClip& idle = *anim_->state("idle");
  EXPECT_NEAR(idle.time, 2.5f, 1e-3);
  // The clip's time runs on past its length of 2, and only the sample time wraps: 2.5 gives 0.5.
  EXPECT_NEAR(idle.sampleTime(), 0.5f, 1e-3);
  EXPECT_TRUE(anim_->isPlaying("idle"));
}

TEST_F(Animations, AOnceClipStopsAtItsEndAndPlayStopsTheOthers) {
  ASSERT_TRUE(anim_->play("wave"));
  EXPECT_FALSE(anim_->isPlaying("idle"));
  seconds(0.5f);
  EXPECT_TRUE(anim_->isPlaying("wave"));
  // This makes 1.1 seconds in all, just past the clip's length of 1.
  seconds(0.6f);
  EXPECT_FALSE(anim_->isPlaying("wave"));
  // A clip that has run out is no longer playing but is still the current one.
  EXPECT_EQ(anim_->currentClip(), "wave");
  EXPECT_FALSE(anim_->play("dance"));
  EXPECT_TRUE(e_.log().contains("no animation clip \"dance\""));
}

TEST_F(Animations, SpeedAndPingPong) {
  // One second at this speed is 1.25 of clip time, so the way back ends at 0.8 - 0.45 = 0.35.
  anim_->state("sm_run")->speed = 1.25f;
  anim_->play("sm_run");
  seconds(1);
  const AnimationClip& run = *anim_->state("sm_run");
  EXPECT_NEAR(run.time, 1.25f, 1e-3);
  EXPECT_NEAR(run.sampleTime(), 0.35f, 1e-3) << "0.8 forwards, then 0.45 back";
}

TEST_F(Animations, ACrossFadeMovesTheWeightsOverTheFadeLength) {
  ASSERT_TRUE(anim_->crossFade("sm_run"));
  EXPECT_EQ(anim_->currentClip(), "sm_run");
  EXPECT_TRUE(anim_->isPlaying("sm_run"));
  EXPECT_TRUE(anim_->isPlaying("idle")) << "the old clip fades out, still playing";
  // Midway through the fade the two weights add up to 1.
  seconds(0.16f);
  EXPECT_NEAR(anim_->state("sm_run")->weight, 0.16f / Animation::kDefaultFade, 1e-3);
  EXPECT_NEAR(anim_->state("idle")->weight, 1 - 0.16f / Animation::kDefaultFade, 1e-3);
  // After 0.36 seconds the fade is over: the new weight stops at 1 and the old clip ends.
  seconds(0.2f);
  EXPECT_FLOAT_EQ(anim_->state("sm_run")->weight, 1);
  EXPECT_FALSE(anim_->isPlaying("idle"));
  anim_->crossFade("idle", 0);
  EXPECT_FLOAT_EQ(anim_->state("idle")->weight, 1) << "a fade of 0 switches at once";
  EXPECT_FALSE(anim_->isPlaying("sm_run"));
}

}  // namespace
}  // namespace rendertest
