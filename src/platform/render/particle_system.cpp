/*
 * Simulates a bounded set of particles on the CPU. simulate() ages, moves and compacts the live
 * ones, then turns the emission rate into whole births and hands them to emit(), which can also be
 * called directly for a burst. Births draw directions from the emitter's own random sequence, so
 * the same seed and the same calls repeat the same effect. liveCount_ mirrors the vector's size
 * and is updated wherever that size changes.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/render/graphics.h"

namespace engine {

namespace {
constexpr int kMaxParticlesCap = 1 << 20;
constexpr float kGravity = 9.81f;
}  // namespace

float ParticleSystem::random() {
  // xorshift32: cheap, and the same on every platform.
  if (rng_ == 0) rng_ = static_cast<std::uint32_t>(randomSeed) * 2654435761u + 1;
  // A non-zero state never becomes zero under these shifts, so zero can stand for "not seeded
  // yet".
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits fit a float exactly, so the result lies in [0, 1): the largest is 16777215 /
  // 16777216.
  return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::reserve() {
  // Grows only when the bound grows: no allocation in a frame otherwise.
  const auto cap = static_cast<std::size_t>(std::clamp(maxParticles, 0, kMaxParticlesCap));
  if (particles_.capacity() < cap) particles_.reserve(cap);
}

void ParticleSystem::clear() {
  particles_.clear();
  liveCount_ = 0;
}

void ParticleSystem::emit(int count) {
  reserve();
  // If maxParticles was lowered below the live count, nothing is born, but the surplus particles
  // live on until their time is up.
  const auto cap = static_cast<std::size_t>(std::clamp(maxParticles, 0, kMaxParticlesCap));
  const Transform& t = transform();
  const Vec3 origin = t.position();
  const Quat rotation = t.rotation();
  // At 25 degrees this is about 0.906, so c below falls between 0.906 and 1. At 0 degrees c is 1
  // and every particle leaves straight along +Z.
  const float cosMax = std::cos(glm::radians(std::clamp(angle, 0.0f, 180.0f)));
  for (int i = 0; i < count && particles_.size() < cap; ++i) {
    // Uniform over the cone's cap: cos(theta) uniform in [cos(angle), 1].
    const float c = 1 - random() * (1 - cosMax);
    // Rounding could push 1 - c * c just below zero, and the root would then be NaN.
    const float s = std::sqrt(std::max(0.0f, 1 - c * c));
    const float phi = random() * 6.2831853f;
    const Vec3 dir = rotation * Vec3(s * std::cos(phi), s * std::sin(phi), c);
    Particle p;
    p.position = origin;
    p.velocity = dir * startSpeed;
    p.size = startSize;
    // A zero or negative lifetime gives a particle that is removed by the next simulate() step.
    p.lifetime = p.remaining = std::max(0.0f, startLifetime);
    particles_.push_back(p);
  }
  liveCount_ = static_cast<int>(particles_.size());
}

// The live particles are handled before the births, so newborn ones stay at the origin until the
// next step, and room freed by the dead is available to them.
void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  const Vec3 pull(0, -kGravity * gravityModifier * dt, 0);
  std::size_t live = 0;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.remaining -= dt;
    // Sums of float frame times fall a hair short of a whole lifetime; that is still its end.
    if (p.remaining <= 1e-5f * (1 + p.lifetime)) continue;
    p.velocity += pull;
    p.position += p.velocity * dt;
    // live never exceeds i, so survivors slide down over the dead in place and keep their order.
    particles_[live++] = p;
  }
  particles_.resize(live);
  liveCount_ = static_cast<int>(live);
  if (!emitting || emissionRate <= 0) {
    // Dropping the fraction means emission starts from nothing when it resumes.
    birthDebt_ = 0;
    return;
  }
  birthDebt_ += double{emissionRate} * dt;
  // The slack keeps ten a second at 50 frames a second from losing one to rounding.
  const int births = static_cast<int>(birthDebt_ + 1e-6);
  // The fraction carries over: rate 10 at dt 0.02 adds 0.2 a step, so one particle is born every
  // fifth step. Births that emit() drops at the bound are paid off too and do not pile up.
  birthDebt_ -= births;
  if (births > 0) emit(births);
}

void ParticleSystem::awake() {
  reserve();
}

void ParticleSystem::onEnable() {
  graphics().enlist(*this);
}

void ParticleSystem::onDisable() {
  graphics().delist(*this);
}

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& t) {
  t.name("ParticleSystem")
      .field("emitting", &ParticleSystem::emitting)
      .field("emissionRate", &ParticleSystem::emissionRate)
      .field("startLifetime", &ParticleSystem::startLifetime)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("startSize", &ParticleSystem::startSize)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .field("angle", &ParticleSystem::angle)
      .field("gravityModifier", &ParticleSystem::gravityModifier)
      .field("randomSeed", &ParticleSystem::randomSeed)
      .state("particleCount", &ParticleSystem::liveCount_)
      .method("play", &ParticleSystem::play)
      .method("stop", &ParticleSystem::stop)
      .method("clear", &ParticleSystem::clear)
      .method("emit", &ParticleSystem::emit);
}

}  // namespace engine
