#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/colors/CColorScheme.h"

namespace Zelmora::Tarnwick::Components {

/// A UI text that takes the colour of its scheme entry.
class CTextColorScheme final : public CColorScheme {
 public:
  Engine::Text* TargetText() const { return _targetText.TryGet(); }
  void SetTargetText(Engine::Text* target) { _targetText = Engine::Ref<Engine::Text>(target); }

  static void Describe(Engine::TypeBuilder<CTextColorScheme>& type) {
    type.Base<CColorScheme>().Field("_targetText", &CTextColorScheme::_targetText);
  }

 private:
  Engine::Ref<Engine::Text> _targetText;
};

}  // namespace Zelmora::Tarnwick::Components
