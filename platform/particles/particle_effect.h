#pragma once

#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/math.h"
#include "platform/objects/transient.h"

namespace engine {

struct FloatRange {
  float min = 0, max = 0;
};

// One live particle, as the renderer draws it: the effect's picture centred on position, size
// wide and high, turned by rotation degrees, tinted by color.
struct Particle {
  // In the effect object's local units (local space) or world units (world space).
  Vec3 position;
  Vec3 velocity;  // per second
  float size = 1;
  float rotation = 0;         // degrees
  float angularVelocity = 0;  // degrees per second
  Color color;
  float age = 0;  // seconds
  float lifetime = 1;
};

// Small moving pictures: sparkles, flour dust, steam. Emission runs in cycles of `duration`
// seconds: a burst at the start of each, then a steady rate; without `loop` it stops after one
// cycle and the particles live out their lifetimes. Particles leave the object's origin in a
// cone around `direction`, fall with `gravity` and fade from startAlpha to endAlpha. All random
// choices come from the engine's seeded random source, in emission order, so a run is repeatable.
// The ParticleSystem advances every enabled effect on an active object once per frame, in game
// time.
class ParticleEffect final : public Behaviour<ParticleEffect> {
 public:
  // Local: the particles move with the object. World: once emitted they stay where they are in
  // the world while the object moves on (a trail).
  enum class Space { kLocal, kWorld };

  ParticleEffect() { SetDrawKind(DrawKind::kParticles); }

  // Starts emitting each time the object is shown or the component switched on.
  bool playOnAwake = true;
  bool loop = true;
  float duration = 1;         // seconds of one emission cycle
  float emissionRate = 10;    // particles per second
  int burstCount = 0;         // particles at the start of every cycle
  int maxParticles = 500;     // emission pauses while this many are alive
  FloatRange lifetime{1, 1};  // seconds
  // Speeds and sizes in the object's local units (design pixels under a canvas).
  FloatRange startSpeed{1, 2};
  float direction = 90;  // degrees in the object's plane: 0 along +x, 90 along +y
  float spread = 30;     // width of the cone, degrees
  Vec2 gravity;          // acceleration in the object's local units per second squared
  FloatRange startSize{0.2f, 0.2f};
  FloatRange startRotation;  // degrees
  FloatRange rotationSpeed;  // degrees per second
  Color startColor = Color::White();
  // Alpha over each particle's life, multiplied by startColor's alpha.
  float startAlpha = 1;
  float endAlpha = 0;
  std::string picture;
  Space space = Space::kLocal;

  // Starts a new emission cycle; an effect already emitting carries on.
  void Play();
  // Stops emitting; the particles alive live out their lifetimes.
  void Stop();
  // Removes every particle at once.
  void Clear();
  // Emitting, or particles still alive.
  bool isPlaying() const { return state_->emitting || !state_->particles.empty(); }
  bool isEmitting() const { return state_->emitting; }

  const std::vector<Particle>& particles() const { return state_->particles; }
  // Takes particle positions to world space: the object's world matrix in local space, the
  // identity in world space.
  Mat4 ParticleToWorld() const;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class ParticleSystem;

  struct State {
    bool emitting = false;
    bool burstDue = false;
    double cycleTime = 0;
    double owed = 0;  // fractional particles carried between frames
    std::vector<Particle> particles;
  };

  // Called by the ParticleSystem for an active, enabled effect.
  void Simulate(float deltaTime);
  void Emit(int count);

  Transient<State> state_;
};

}  // namespace engine
