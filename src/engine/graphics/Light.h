#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

enum class LightShadows { None, Hard, Soft };

/// The room's directional light. It shines along its object's forward axis (+z turned by the rotation); the first
/// enabled light in the loaded scenes lights every world camera.
template <class T>
class TypeBuilder;

class Light final : public Component {
 public:
  static void Describe(TypeBuilder<Light>& type);
  bool Enabled() const { return _enabled; }
  bool HasEnabledSwitch() const override { return true; }
  void SetEnabled(bool enabled) override { _enabled = enabled; }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Intensity() const { return _intensity; }
  void SetIntensity(float intensity) { _intensity = intensity; }
  /// How much of the light bounces into the shade; kept for the colour schemes, drawn as part of the ambient.
  float BounceIntensity() const { return _bounceIntensity; }
  void SetBounceIntensity(float intensity) { _bounceIntensity = intensity; }
  LightShadows Shadows() const { return _shadows; }
  void SetShadows(LightShadows shadows) { _shadows = shadows; }
  /// 0..1; how dark a shadow is.
  float ShadowStrength() const { return _shadowStrength; }
  void SetShadowStrength(float strength) { _shadowStrength = strength; }
  /// The direction the light travels, in world space.
  Vector3 Direction() const;

 private:
  bool _enabled = true;
  Color _color{1, 1, 1, 1};
  float _intensity = 1, _bounceIntensity = 1;
  LightShadows _shadows = LightShadows::Soft;
  float _shadowStrength = 1;
};

}  // namespace Engine
