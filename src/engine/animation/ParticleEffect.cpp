/*
 * Runs a particle emitter in its own space. Each frame Simulate ages and moves the live particles,
 * drops the expired ones and only then emits, so particles it emits first move in the next step.
 * The cycle clock and the debt of fractional particles carry over from step to step, and Play
 * resets both. AppendDrawItems changes nothing: it turns the current particles into world-space
 * quads.
 */
#include "engine/animation/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

namespace Engine {

void ParticleEffect::WhenEnabled() {
  if (_settings.playOnEnable) Play();
}

void ParticleEffect::EveryFrame() {
  auto& time = Application::Current().GetTime();
  Simulate(static_cast<float>(_settings.unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime()));
}

void ParticleEffect::Play() {
  _emitting = true;
  _cycleTime = 0;
  _emitDebt = 0;
  Emit(_settings.burst);
}

void ParticleEffect::Stop(bool clear) {
  _emitting = false;
  if (clear) _particles.clear();
}

void ParticleEffect::Emit(int count) {
  auto& random = Application::Current().GetRandom();
  // The cap trims a burst: with 190 of 200 alive, a count of 30 becomes 10. If the cap was lowered
  // below the live count, this goes negative and the loop does nothing.
  count = std::min(count, _settings.maxParticles - ParticleCount());
  // A zero vector cannot be normalised, so it falls back to straight up.
  Vector3 base = glm::length(_settings.direction) > 0 ? glm::normalize(_settings.direction) : Vector3(0, 1, 0);
  float baseAngle = std::atan2(base.y, base.x);
  for (int i = 0; i < count; ++i) {
    Particle particle;
    float at = random.Range(0.0f, 6.2831853f);
    // The square root spreads particles evenly over the disc's area; a plain factor would crowd
    // the centre. With radius 10, a value of 0.25 gives distance 5.
    float distance = _settings.radius * std::sqrt(random.Value());
    particle.position = Vector3(std::cos(at), std::sin(at), 0) * distance;
    float angle = baseAngle + glm::radians(random.Range(-_settings.spread, _settings.spread));
    particle.velocity =
        Vector3(std::cos(angle), std::sin(angle), 0) * random.Range(_settings.minSpeed, _settings.maxSpeed);
    // The lower bound keeps age / lifetime in AppendDrawItems from dividing by zero.
    particle.lifetime = std::max(random.Range(_settings.minLifetime, _settings.maxLifetime), 1e-3f);
    particle.size = random.Range(_settings.minSize, _settings.maxSize);
    particle.rotationSpeed = random.Range(_settings.minRotationSpeed, _settings.maxRotationSpeed);
    _particles.push_back(particle);
  }
}

void ParticleEffect::Simulate(float seconds) {
  for (auto& particle : _particles) {
    particle.age += seconds;
    particle.velocity += _settings.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.rotationSpeed * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!_emitting) return;
  _cycleTime += seconds;
  float emitting = seconds;
  if (_cycleTime >= _settings.duration) {
    // With a duration of 1, a step of 0.25 from 0.9 reaches 1.15, so 0.1 seconds of it emit.
    emitting -= _cycleTime - _settings.duration;  // only the part of the step inside the cycle emits
    if (!_settings.loop) _emitting = false;
  }
  _emitDebt += std::max(emitting, 0.0f) * _settings.rate;
  // Particles past the cap would not be emitted anyway, and a debt past any int would convert to no count at all.
  _emitDebt = std::min(_emitDebt, static_cast<float>(std::max(_settings.maxParticles, 0)));
  // The fraction waits for later steps: 2.5 owed emits 2 and keeps 0.5.
  int count = static_cast<int>(_emitDebt);
  _emitDebt -= static_cast<float>(count);
  Emit(count);
  // Only a looping effect gets here, as the end of a single cycle cleared _emitting above. The
  // overrun starts the next cycle (1.15 becomes 0.15 for a duration of 1), and a step spanning
  // several cycles still gives one burst.
  if (_emitting && _cycleTime >= _settings.duration) {
    _cycleTime = std::fmod(_cycleTime, std::max(_settings.duration, 1e-3f));
    Emit(_settings.burst);
  }
}

void ParticleEffect::AppendDrawItems(std::vector<DrawItem>& items, const std::string& texture,
                                     glm::ivec2 textureSize) const {
  if (_particles.empty()) return;
  Matrix4 toWorld = GetTransform().LocalToWorld();
  for (auto& particle : _particles) {
    float life = particle.age / particle.lifetime;
    float size = particle.size * (_settings.sizeOverLife.Empty() ? 1 : _settings.sizeOverLife.Evaluate(life));
    float half = size / 2, turn = glm::radians(particle.rotation);
    Vector3 right = Vector3(std::cos(turn), std::sin(turn), 0) * half;
    Vector3 up = Vector3(-std::sin(turn), std::cos(turn), 0) * half;
    DrawItem item;
    item.kind = DrawKind::Sprite;
    item.blend = _settings.blend;
    const Vector3 corners[4] = {particle.position - right - up, particle.position + right - up,
                                particle.position + right + up, particle.position - right + up};
    for (int i = 0; i < 4; ++i) item.corners[i] = Vector3(toWorld * Vector4(corners[i], 1));
    item.texture = texture;
    item.textureSize = textureSize;
    auto& a = _settings.startColor;
    auto& b = _settings.endColor;
    item.color =
        Color(a.r + (b.r - a.r) * life, a.g + (b.g - a.g) * life, a.b + (b.b - a.b) * life, a.a + (b.a - a.a) * life);
    item.source = Owner().Name();
    items.push_back(std::move(item));
  }
}

}  // namespace Engine
