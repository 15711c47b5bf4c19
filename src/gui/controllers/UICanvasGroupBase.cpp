/*
 * Shows and hides a canvas group through its alpha alone, so the scene object itself stays active
 * or inactive as it was. SetVisible jumps to an end value, while CrossFadeAlpha hands over to
 * FadeRoutine, which reads and rewrites the alpha frame by frame until it is near the goal.
 * Visible and InTransition derive their answer from the current alpha on each call, so no separate
 * state has to be kept in step.
 */
#include "gui/controllers/UICanvasGroupBase.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/ZelmoraLog.h"

namespace Zelmora::UI {

void UICanvasGroupBase::Describe(Engine::TypeBuilder<UICanvasGroupBase>& type) {
  type.Field("m_HideAlpha", &UICanvasGroupBase::m_HideAlpha).Field("m_CanvasGroup", &UICanvasGroupBase::m_CanvasGroup);
}

Engine::RectTransform& UICanvasGroupBase::ThisRectTransform() {
  if (!_rectTransform) _rectTransform = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
  return _rectTransform.Get();
}

void UICanvasGroupBase::SetCanvasGroup(Engine::CanvasGroup* group) { m_CanvasGroup = group; }

// Without a canvas group the alpha reads as 1, that is, fully shown, and SetAlpha does nothing.
float UICanvasGroupBase::Alpha() const {
  auto* group = CanvasGroup();
  return group ? group->Alpha() : 1.0f;
}

void UICanvasGroupBase::SetAlpha(float alpha) {
  if (auto* group = CanvasGroup()) group->SetAlpha(alpha);
}

bool UICanvasGroupBase::Visible() const { return Owner().ActiveInHierarchy() && Alpha() > m_HideAlpha; }

bool UICanvasGroupBase::InTransition() const {
  return Owner().ActiveInHierarchy() && Alpha() > m_HideAlpha && Alpha() < 1;
}

void UICanvasGroupBase::SetVisible(bool value, bool affectRaycasts, bool hideCompletely) {
  // Visible compares with a strict "greater than", so an element resting exactly at m_HideAlpha
  // already counts as hidden.
  SetAlpha(value ? 1.0f : hideCompletely ? 0.0f : m_HideAlpha);
  if (affectRaycasts)
    if (auto* group = CanvasGroup()) group->SetBlocksRaycasts(value);
}

Engine::Task<> UICanvasGroupBase::CrossFadeAlpha(float to, float speed, float delay, std::function<void()> finished) {
  return CrossFadeAlpha(to, speed, delay, TransitionType::MoveTowards, std::move(finished));
}

Engine::Task<> UICanvasGroupBase::CrossFadeAlpha(float to, float speed, float delay, TransitionType transitionType,
                                                 std::function<void()> finished) {
  // Two fades would fight over the same alpha, so the running one is stopped first; its finished
  // callback is then not called.
  StopAllRoutines();
  return StartRoutine(FadeRoutine(to, speed, delay, transitionType, std::move(finished)));
}

Engine::Task<> UICanvasGroupBase::FadeRoutine(float to, float speed, float delay, TransitionType transitionType,
                                              std::function<void()> finished) {
  co_await Engine::Delay(delay);
  auto& time = Engine::Application::Current().GetTime();
  while (true) {
    // Read each step, so that an alpha changed from outside is carried on from.
    float alpha = Alpha();
    // Lerp only nears its goal, so the last hundredth is jumped; this also ends the loop.
    if (std::abs(alpha - to) <= 0.01f) {
      SetAlpha(to);
      if (finished) finished();
      co_return;
    }
    float step = static_cast<float>(time.DeltaTime()) * speed;
    switch (transitionType) {
      case TransitionType::MoveTowards:
        // The step is capped at the goal: from 0.2 towards 1, a speed of 2 and a frame of 0.1 s
        // give 0.4.
        SetAlpha(alpha < to ? std::min(alpha + step, to) : std::max(alpha - step, to));
        break;
      case TransitionType::Lerp:
        // Takes a share of the remaining distance, so the fade slows down: steps of 0.5 from 0 to
        // 1 give 0.5, 0.75, 0.875. The clamp keeps a long frame from overshooting.
        SetAlpha(alpha + (to - alpha) * std::clamp(step, 0.0f, 1.0f));
        break;
      default:
        Utils::ZelmoraLog::LogErrorFormat("Invalid transition type {0}", static_cast<int>(transitionType));
        SetAlpha(0);
    }
    co_await Engine::NextFrame();
  }
}

}  // namespace Zelmora::UI
