#pragma once
// A particle emitter: particles born at a rate, each with a lifetime, speed and size, moving in
// world space; they live out their lives when emission stops. Their number is bounded.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace engine {

/// One live particle, in world space.
struct Particle {
  Vec3 position{0};
  Vec3 velocity{0};
  float size = 1;
  float lifetime = 1;   // seconds it lives in all
  float remaining = 1;  // seconds it has left
};

class ParticleSystem : public Component {
 public:
  /// New particles are born while true; the live ones live on either way.
  bool emitting = true;
  /// Particles born per second of scaled time.
  float emissionRate = 10;
  /// Seconds each particle lives.
  float startLifetime = 5;
  /// Speed at birth, metres per second, inside a cone about the object's +Z.
  float startSpeed = 5;
  /// Size at birth, metres.
  float startSize = 1;
  /// Most particles alive at once; births past it are dropped.
  int maxParticles = 1000;
  /// Half-angle of the cone of birth directions, degrees.
  float angle = 25;
  /// Share of gravity (9.81 m/s^2 downwards) that pulls the particles.
  float gravityModifier = 0;
  /// Seed of this emitter's own random numbers (the engine's sequence is left alone).
  int randomSeed = 1;

  /// Starts emitting.
  void play() { emitting = true; }
  /// Stops emitting; the live particles live out their lives.
  void stop() { emitting = false; }
  /// Removes every live particle.
  void clear();
  /// Gives birth to `count` particles at once (as many as the bound allows).
  void emit(int count);
  /// Number of live particles.
  int particleCount() const { return liveCount_; }
  /// The live particles.
  std::span<const Particle> particles() const { return particles_; }
  /// Moves, ages and removes particles and gives birth to new ones over `dt` scaled seconds.
  void simulate(float dt);
  /// True while emitting or while particles live.
  bool isAlive() const { return emitting || liveCount_ > 0; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  static void describe(TypeBuilder<ParticleSystem>& t);

 private:
  void reserve();
  float random();
  std::vector<Particle> particles_;
  double birthDebt_ = 0;  // fraction of a particle owed by the rate
  std::uint32_t rng_ = 0;
  int liveCount_ = 0;
};

}  // namespace engine
