#pragma once
// The staggered pop-in of a controller's elements.
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Curve.h"

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Zelmora::Gui {

class GuiPopupTweener final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<GuiPopupTweener>& type);

  /// Each active element from startScale to one, one after the other. Nobody awaits it.
  Engine::Task<> StartOpenTween();
  /// Ends every element's tweens at their end.
  void CancelTween();

  float animationTime = 0.6f;
  float delayBetweenElements = 0.3f;
  float startScale = 0.3f;
  std::vector<Engine::Ref<Engine::SceneObject>> elements;
  /// Empty: the tweens' default ease.
  Engine::Curve animationCurve;
};

}  // namespace Zelmora::Gui
