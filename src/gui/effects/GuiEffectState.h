#pragma once
// The effects that owners put on one UI graphic, stacked: the effect of the highest type is shown, the first of an
// owner stays whatever it asks later, and withdrawing the last one gives the graphic back the colour and material
// it had before the first, then removes this state.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiMaterial.h"

namespace Engine {
class Graphic;
}

namespace Zelmora::Utils::GuiEffect {

class GuiEffectState final : public Engine::Behaviour {
 public:
  struct MaterialSettings {
    Engine::UiMaterial material;
    Engine::Color color;
  };
  /// A higher type wins over a lower one.
  enum class EffectType { Custom = 0, Gray = 1, Desaturate = 2 };
  struct EffectData : MaterialSettings {
    EffectType type = EffectType::Custom;
    const void* token = nullptr;  // the owner, compared by identity
  };

  void Init(Engine::Graphic& graphic);
  void GrayEffect(const void* effectOwner, Engine::Color grayColor);
  void Desaturate(const void* token, const Engine::UiMaterial& desaturateMaterial, bool desaturateTextColor);
  void SetCustomMaterial(const void* effectOwner, const Engine::UiMaterial& material);
  void Reset(const void* effectOwner);
  void SetOriginalColor(Engine::Color color) { _original.color = color; }

  bool Initialized() const { return _initialized; }
  bool Destroyed() const { return _destroyed; }
  std::size_t EffectCount() const { return _effects.size(); }

 private:
  bool Has(const void* owner) const;
  void Add(EffectData effect);
  void Apply(const MaterialSettings& settings);

  Engine::Ref<Engine::Graphic> _graphic;
  MaterialSettings _original;
  std::vector<EffectData> _effects;  // in the order they came
  bool _initialized = false;
  bool _destroyed = false;
};

}  // namespace Zelmora::Utils::GuiEffect
