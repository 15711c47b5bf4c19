#pragma once
// What a particle effect emits; plain data for the asset loader. Distances are in the emitter's own space (world
// units, or canvas pixels under a canvas), times in seconds, angles in degrees.
#include "engine/core/Math.h"
#include "engine/graphics/DrawList.h"
#include "engine/tween/Curve.h"

namespace Engine {

template <class T>
class TypeBuilder;

struct ParticleSettings {
  static void Describe(TypeBuilder<ParticleSettings>& type);
  float duration = 1;  // of one emission cycle
  bool loop = false;   // emit cycle after cycle until stopped
  bool playOnEnable = true;
  bool unscaledTime = false;
  int maxParticles = 200;

  int burst = 0;     // particles at the start of each cycle
  float rate = 0;    // particles per second over the cycle
  float radius = 0;  // of the disc (in the x-y plane) particles start in
  Vector3 direction{0, 1, 0};
  float spread = 180;  // half-angle in degrees around `direction`, in the x-y plane
  float minSpeed = 1, maxSpeed = 2;
  float minLifetime = 1, maxLifetime = 1;
  Vector3 gravity{0, 0, 0};  // acceleration, units per second squared
  float minSize = 1, maxSize = 1;
  float minRotationSpeed = 0, maxRotationSpeed = 0;  // degrees per second about z

  /// Colour at birth and at death; the colour in between is interpolated.
  Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
  /// Size multiplier over the particle's life (0 at birth, 1 at death); empty keeps the size.
  Curve sizeOverLife;
  BlendMode blend = BlendMode::Alpha;
};

}  // namespace Engine
