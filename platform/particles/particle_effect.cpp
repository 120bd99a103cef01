/*
 * Emits particles in timed cycles, then moves, fades and removes them. Play only sets up the
 * shared state; the work happens in Simulate, which advances the living particles first and emits
 * afterwards, so a new particle first moves in the next call. Awake and OnDestroy keep the effect
 * registered with the engine's particle system between them.
 */
#include "platform/particles/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace engine {

namespace {
// A looping effect's cycle is never shorter, so a frame runs only a bounded number of cycles.
constexpr double kShortestLoop = 0.01;

float Between(Random& random, FloatRange range) {
  return random.RangeFloat(range.min, range.max);
}
}  // namespace

void ParticleEffect::Play() {
  State& s = *state_;
  if (s.emitting) return;
  s.emitting = true;
  s.burstDue = true;
  s.cycleTime = 0;
  s.owed = 0;
}

void ParticleEffect::Stop() {
  state_->emitting = false;
  state_->burstDue = false;
}

void ParticleEffect::Clear() {
  state_->particles.clear();
}

Mat4 ParticleEffect::ParticleToWorld() const {
  return space == Space::kLocal ? gameObject().WorldMatrix() : Mat4::Identity();
}

void ParticleEffect::Simulate(float deltaTime) {
  State& s = *state_;
  const float dt = std::max(0.0f, deltaTime);
  Vec3 fall{gravity.x, gravity.y, 0};
  // World-space velocities need gravity in world units. The matrix is read anew in each call, so
  // turning the object also bends the fall of particles already emitted.
  if (space == Space::kWorld) fall = gameObject().WorldMatrix().TransformVector(fall);
  std::erase_if(s.particles, [&](Particle& p) {
    p.age += dt;
    // The expired leave here, before the fade below divides by lifetime.
    if (Time::Reached(p.age, p.lifetime)) return true;
    p.velocity += fall * dt;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    // With startColor.a 1 and a fade from 1 to 0, a particle at age 0.25 of lifetime 1 has alpha
    // 0.75.
    p.color.a = startColor.a * Lerp(startAlpha, endAlpha, p.age / p.lifetime);
    return false;
  });

  const double cycle = loop ? std::max<double>(duration, kShortestLoop) : std::max(0.0f, duration);
  const double rate = emissionRate > 0 ? emissionRate : 0;  // NaN too
  double remaining = dt;
  // Each pass covers the step up to the end of the current cycle. With cycle 1, cycleTime 0.9 and
  // a step of 0.25, the first pass takes 0.1 and the next, after its burst, 0.15.
  while (s.emitting) {
    if (s.burstDue) {
      s.burstDue = false;
      Emit(burstCount);
    }
    const double span = std::min(remaining, std::max(0.0, cycle - s.cycleTime));
    // At rate 10 a step of 0.016 owes 0.16 of a particle; the seventh such step brings it to 1.12,
    // so one is emitted and 0.12 carried over.
    s.owed += rate * span;
    const double whole = std::floor(s.owed);
    s.owed -= whole;
    // Limited while still a double, since a huge count would not fit an int.
    Emit(static_cast<int>(std::min(whole, static_cast<double>(std::max(0, maxParticles)))));
    s.cycleTime += span;
    remaining -= span;
    if (!Time::Reached(s.cycleTime, cycle)) break;
    if (!loop) {
      s.emitting = false;
      break;
    }
    s.cycleTime = 0;
    s.burstDue = true;  // the next cycle starts at once, with its burst
  }
}

void ParticleEffect::Emit(int count) {
  State& s = *state_;
  // Particles beyond the room are dropped, not postponed: with 490 of 500 alive, a burst of 30
  // adds 10.
  const int room = std::max(0, maxParticles - static_cast<int>(s.particles.size()));
  count = std::min(count, room);
  if (count <= 0) return;
  Random& random = engine().random();
  const Mat4 world = gameObject().WorldMatrix();
  const float worldScale = Length(world.TransformVector({1, 0, 0}));
  for (int i = 0; i < count; ++i) {
    Particle p;
    // The order of these draws is part of a repeatable run; swapping two changes what a seed
    // produces.
    const float speed = Between(random, startSpeed);
    const float angle = (direction + random.RangeFloat(-spread / 2, spread / 2)) * kDegToRad;
    p.lifetime = Between(random, lifetime);
    if (!(p.lifetime > 0)) p.lifetime = 0;  // a NaN lifetime would keep it alive for ever
    p.size = Between(random, startSize);
    p.rotation = Between(random, startRotation);
    p.angularVelocity = Between(random, rotationSpeed);
    p.velocity = Vec3{std::cos(angle), std::sin(angle), 0} * speed;
    p.color = startColor;
    p.color.a = startColor.a * startAlpha;
    if (space == Space::kWorld) {
      p.position = world.t;
      p.velocity = world.TransformVector(p.velocity);
      p.size *= worldScale;
    }
    s.particles.push_back(p);
  }
}

void ParticleEffect::Awake() {
  engine().particles().Register(*this);
}

void ParticleEffect::OnDestroy() {
  engine().particles().Unregister(*this);
}

void ParticleEffect::OnEnable() {
  if (!playOnAwake) return;
  // Stop has to come before Play, which returns early while the effect is emitting and would not
  // restart the cycle.
  Clear();
  Stop();
  Play();
}

}  // namespace engine
