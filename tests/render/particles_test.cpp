// Particle emitters: births at the rate, a bound, lives that run out after emission stops.

#include <gtest/gtest.h>

#include "platform/render/install.h"
#include "platform/render/particle_system.h"
#include "render/support/render_rig.h"

namespace rendertest {
namespace {

using engine::ParticleSystem;

// Ten births a second with a life of one second settle at about ten live particles, far below the
// bound of 100, so only the test that lowers the bound reaches it.
class Particles : public ::testing::Test {
 protected:
  Particles() {
    engine::installRender(e_);
    ps_ = &e_.world().createObject("Snow").addComponent<ParticleSystem>();
    ps_->emissionRate = 10;
    ps_->startLifetime = 1;
    ps_->startSpeed = 2;
    ps_->maxParticles = 100;
  }
  void seconds(float s) {
    // Rounds to whole frames, so 0.3 seconds is 15 frames.
    for (int i = 0, n = static_cast<int>(s * 50 + 0.5f); i < n; ++i) e_.frame(0.02f);
  }
  engine::Engine e_;
  ParticleSystem* ps_ = nullptr;
};

TEST_F(Particles, TheRateFillsTheLifetimeAndParticlesMoveAtTheirSpeed) {
  seconds(0.5f);
  // Half a second at ten a second, with none old enough to die.
  EXPECT_EQ(ps_->particleCount(), 5);
  seconds(1.5f);
  // One second of life at ten a second: about ten alive at any time.
  EXPECT_GE(ps_->particleCount(), 9);
  // A birth and a death may fall on either side of the same frame, hence a range.
  EXPECT_LE(ps_->particleCount(), 10);
  for (const engine::Particle& p : ps_->particles()) {
    EXPECT_NEAR(glm::length(p.velocity), 2, 1e-4);
    EXPECT_GT(p.velocity.z, 0) << "born inside the cone about +Z";
    EXPECT_LE(p.remaining, 1);
    // Without gravity the distance from the emitter is speed times age.
    EXPECT_NEAR(glm::length(p.position), 2 * (p.lifetime - p.remaining), 1e-3);
  }
}

TEST_F(Particles, AfterStopTheLiveOnesLiveOutTheirLives) {
  seconds(1);
  const int alive = ps_->particleCount();
  ASSERT_GT(alive, 0);
  ps_->stop();
  // The births were spread over a second, so half a second later some have died and others have
  // not. After 1.1 seconds none can be left.
  seconds(0.5f);
  EXPECT_GT(ps_->particleCount(), 0);
  EXPECT_LT(ps_->particleCount(), alive);
  EXPECT_TRUE(ps_->isAlive());
  seconds(0.6f);
  EXPECT_EQ(ps_->particleCount(), 0);
  EXPECT_FALSE(ps_->isAlive());
  ps_->play();
  seconds(0.5f);
  EXPECT_EQ(ps_->particleCount(), 5);
}

TEST_F(Particles, TheBoundCapsLiveParticlesWithoutGrowingStorage) {
  ps_->maxParticles = 8;
  ps_->emissionRate = 1000;
  // The rate asks for 200 births in this time, against room for 8.
  seconds(0.2f);
  EXPECT_EQ(ps_->particleCount(), 8);
  const auto* storage = ps_->particles().data();
  // A whole lifetime passes, so the first particles die and are replaced in the same storage.
  seconds(1);
  EXPECT_EQ(ps_->particleCount(), 8);
  EXPECT_EQ(ps_->particles().data(), storage) << "no reallocation frame to frame";
  // The bound also holds for particles emitted by hand.
  ps_->emit(50);
  EXPECT_EQ(ps_->particleCount(), 8);
  ps_->clear();
  EXPECT_EQ(ps_->particleCount(), 0);
}

TEST_F(Particles, TimeScaleZeroFreezesThemAndGravityPulls) {
  seconds(0.3f);
  const int alive = ps_->particleCount();
  e_.time().setTimeScale(0);
  // The frames still run, but no scaled time passes: nothing is born, ages or dies.
  seconds(2);
  EXPECT_EQ(ps_->particleCount(), alive);
  e_.time().setTimeScale(1);
  ps_->clear();
  ps_->gravityModifier = 1;
  ps_->startSpeed = 0;
  seconds(0.5f);
  ASSERT_GT(ps_->particleCount(), 1);
  for (const engine::Particle& p : ps_->particles()) {
    // A particle born in the last frame may not have felt gravity yet, and with a start speed of 0
    // its velocity would still be zero.
    if (p.remaining < p.lifetime) {
      EXPECT_LT(p.velocity.y, 0) << "every particle that has aged";
    }
  }
}

}  // namespace
}  // namespace rendertest
