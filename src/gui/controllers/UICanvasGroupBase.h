#pragma once
// A behaviour with a canvas group, shown and hidden by alpha, with a frame-stepped cross-fade.
#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "foundation/scene/BaseSceneObject.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Zelmora::UI {

class UICanvasGroupBase : public BaseSceneObject {
 public:
  enum class TransitionType { MoveTowards = 0, Lerp = 1 };

  static void Describe(Engine::TypeBuilder<UICanvasGroupBase>& type);

  /// Cached on first use.
  Engine::RectTransform& ThisRectTransform();
  Engine::CanvasGroup* CanvasGroup() const { return m_CanvasGroup.TryGet(); }
  void SetCanvasGroup(Engine::CanvasGroup* group);
  float HideAlpha() const { return m_HideAlpha; }
  void SetHideAlpha(float alpha) { m_HideAlpha = alpha; }

  /// Active, and alpha above the hide alpha.
  bool Visible() const;
  /// Active, and alpha above the hide alpha but below 1.
  bool InTransition() const;
  virtual void SetVisible(bool value, bool affectRaycasts, bool hideCompletely);

  /// Stops every routine of this behaviour, then fades the alpha towards `to` at `speed` per second of game time,
  /// after `delay` seconds (the wait is made also for 0).
  Engine::Task<> CrossFadeAlpha(float to, float speed, float delay, std::function<void()> finished);
  Engine::Task<> CrossFadeAlpha(float to, float speed, float delay, TransitionType transitionType,
                                std::function<void()> finished);

 protected:
  float Alpha() const;
  void SetAlpha(float alpha);

 private:
  Engine::Task<> FadeRoutine(float to, float speed, float delay, TransitionType transitionType,
                             std::function<void()> finished);

  float m_HideAlpha = 0;
  Engine::Ref<Engine::RectTransform> _rectTransform;
  Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
};

}  // namespace Zelmora::UI
