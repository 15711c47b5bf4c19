#pragma once
// One icon of a reward flight: its canvas group and rectangle, and whether it is flying.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Kestrine::Common::UI {

class RewardFX final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<RewardFX>& type);

  /// Takes the object's canvas group (or adds one: transparent, touches pass) and its rectangle.
  void Init();

  bool isActive = false;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  Engine::Ref<Engine::RectTransform> rectTransform;
};

}  // namespace Kestrine::Common::UI
