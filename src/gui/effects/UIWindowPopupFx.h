#pragma once
// The pop-in of a window's elements: all start in the same frame, each lasting longer than the one before, and each
// raises EffectEnded when it reaches the scale it had.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subject.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Kestrine::Common::Modules::UI {

class UIWindowPopupFx final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<UIWindowPopupFx>& type);

  void StartFx();
  /// Ends every running pop-in at its target scale.
  void CancelFx();

  Engine::Subject<Engine::Unit> EffectEnded;

  std::vector<Engine::Ref<Engine::SceneObject>>& Elements() { return elements; }

 private:
  float animationTime = 0.5f;
  float delayBetweenElements = 0.2f;
  float startScale = 0.3f;
  std::vector<Engine::Ref<Engine::SceneObject>> elements;
  float _time = 0;
};

}  // namespace Kestrine::Common::Modules::UI
