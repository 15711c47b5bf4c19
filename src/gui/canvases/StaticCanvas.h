#pragma once
// The root canvas of every controller and the base of all sorting orders. It owns the fade overlay and stops input
// while a controller's "Open" or "Close" animator state plays.
#include <vector>

#include "engine/core/Ref.h"
#include "gui/canvases/CanvasBase.h"

namespace Engine {
class Animator;
class CanvasGroup;
}  // namespace Engine

namespace Zelmora::Gui::Canvases {

class StaticCanvas final : public CanvasBase {
 public:
  static void Describe(Engine::TypeBuilder<StaticCanvas>& type);
  /// The one instance of the running application, or nullptr.
  static StaticCanvas* Instance();
  /// The instance's canvas sorting order, 0 without one.
  static int Order();

  void WhenCreated() override;
  void EveryFrame() override;

  Engine::CanvasGroup* FadeCanvasGroup() const { return fadeCanvasGroup.TryGet(); }
  void SetFadeCanvasGroup(Engine::CanvasGroup* group);
  Engine::Vector2 ReferenceResolution();
  /// Keeps the canvas not interactable while set.
  void SetInputBlock(bool blocked) { _inputBlocked = blocked; }

 private:
  Engine::Ref<Engine::CanvasGroup> fadeCanvasGroup;
  bool _inputBlocked = false;
  std::vector<int> trackedStates;
  std::vector<Engine::Ref<Engine::Animator>> currentAnimators;
  int childCount = 0;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

}  // namespace Zelmora::Gui::Canvases
