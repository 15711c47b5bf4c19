#pragma once
// A small particle emitter for bursts and sparkles. Particles live in the emitter's own space, so they follow it;
// the graphics module draws them as quads through AppendDrawItems.
#include <string>
#include <vector>

#include "engine/animation/ParticleSettings.h"
#include "engine/core/Behaviour.h"

namespace Engine {

template <class T>
class TypeBuilder;

class ParticleEffect final : public Behaviour {
 public:
  static void Describe(TypeBuilder<ParticleEffect>& type);
  ParticleEffect() = default;
  explicit ParticleEffect(ParticleSettings settings) : _settings(std::move(settings)) {}

  ParticleSettings& Settings() { return _settings; }
  const ParticleSettings& Settings() const { return _settings; }

  /// Starts emitting from the beginning of a cycle; particles already alive stay.
  void Play();
  /// Stops emitting; with `clear` the particles alive go too, else they live out their lives.
  void Stop(bool clear = false);
  bool IsEmitting() const { return _emitting; }
  /// Emitting, or any particle still alive.
  bool IsAlive() const { return _emitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  /// Advances by `seconds`: emits, moves and ages. The per-frame hook calls it with the frame's time.
  void Simulate(float seconds);

  /// Appends one quad per particle, facing the viewer (corners in the x-y plane of the emitter), in world space.
  void AppendDrawItems(std::vector<DrawItem>& items, const std::string& texture, glm::ivec2 textureSize) const;

  void WhenEnabled() override;
  void EveryFrame() override;

 private:
  struct Particle {
    Vector3 position, velocity;
    float age = 0, lifetime = 1, size = 1, rotation = 0, rotationSpeed = 0;
  };
  void Emit(int count);

  ParticleSettings _settings;
  std::vector<Particle> _particles;
  bool _emitting = false;
  float _cycleTime = 0;
  float _emitDebt = 0;  // fractional particles owed by the rate
};

}  // namespace Engine
