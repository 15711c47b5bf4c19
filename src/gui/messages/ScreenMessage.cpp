/*
 * Turns each message into a line copied from the template under the layout root, then slides the
 * whole column to its resting position. A delayed warning waits in a routine and comes back
 * through the same path. The connection banner is separate from the lines: it follows a count of
 * open connections, though it shares the panel's open and close animations.
 */
#include "gui/messages/ScreenMessage.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scene/SceneObjectExtensions.h"
#include "gui/messages/ConnectionElement.h"
#include "gui/messages/MessageElement.h"

namespace Zelmora::Gui::Controllers {

using Engine::Vector2;

void ScreenMessage::Describe(Engine::TypeBuilder<ScreenMessage>& type) {
  type.Base<GuiController>()
      .Field("_maxMessages", &ScreenMessage::_maxMessages)
      .Field("_messageElemTemplate", &ScreenMessage::_messageElemTemplate)
      .Field("_layoutRoot", &ScreenMessage::_layoutRoot)
      .Field("_showInfoDuration", &ScreenMessage::_showInfoDuration)
      .Field("_slideUpDuration", &ScreenMessage::_slideUpDuration)
      .Field("_defaultMessagesPosition", &ScreenMessage::_defaultMessagesPosition)
      .Field("_connectionElement", &ScreenMessage::_connectionElement);
}

void ScreenMessage::WhenStarted() { GuiController::WhenStarted(); }

void ScreenMessage::WhenDestroyed() {
  Dispose();
  GuiController::WhenDestroyed();
}

void ScreenMessage::Dispose() {
  StopAllRoutines();
  // A stopped slide never reaches its own reset, so the flag is cleared here; otherwise the next
  // message would try to stop a routine that is gone.
  _sliding = false;
  GuiController::Dispose();
}

void ScreenMessage::ShowAlert(const std::string& text) { ShowText(text); }

void ScreenMessage::ShowMessage(const std::string& text) { ShowText(text, Engine::Color(1, 1, 1, 1)); }

void ScreenMessage::ShowWarning(const std::string& text, float delay) {
  if (delay > 0) {
    // The second call passes -1 and so takes the immediate path; passing the delay on would make
    // the warning wait forever.
    StartRoutine(ShowDelayed(text, delay, [this](const std::string& later, float) { ShowWarning(later, -1); }));
    return;
  }
  ShowText(text, Engine::Color(1, 0.92f, 0.016f, 1));
}

// The text is taken by value because the coroutine outlives the caller's string.
Engine::Task<> ScreenMessage::ShowDelayed(std::string text, float delay,
                                          std::function<void(const std::string&, float)> callback) {
  co_await Engine::Delay(delay);
  callback(text, delay);
}

void ScreenMessage::ShowText(const std::string& text, std::optional<Engine::Color> color) {
  if (!_messageElemTemplate || !_layoutRoot) return;
  // Lines that are leaving still count as children until destroyed. With a maximum of 5 and 7
  // children, indices 0 and 1 are told to hide.
  auto& root = _layoutRoot->Owner();
  auto* line = SceneObjectExtensions::InstantiateInParent<Elements::MessageElement>(*_messageElemTemplate, root);
  if (!line) return;
  line->Init(text, _showInfoDuration, color);
  // New lines come last: the oldest beyond the newest _maxMessages leave. Lines already leaving ignore it.
  for (int index = 0; index < root.ChildCount() - _maxMessages; ++index)
    if (auto* old = root.Child(index).GetComponent<Elements::MessageElement>()) old->Hide();
  if (Engine::QualitySettings::Current().Level() == 0) return;
  auto* lineRect = _messageElemTemplate->GetComponent<Engine::RectTransform>();
  const float height = lineRect ? lineRect->SizeDelta().y : 0;
  // Two slides must not move the root together; the new one starts from wherever the old one left
  // it.
  if (_sliding) StopRoutine(_slideMessagesUp);
  const Vector2 at = _layoutRoot->AnchoredPosition();
  _sliding = true;
  // For a template 40 high and a root resting at 440, the slide runs from 400 back to 440. The
  // flag is set before the start, so a slide that finishes during the start still leaves it false.
  _slideMessagesUp = StartRoutine(SlideMessagesUp({at.x, at.y - height}, _defaultMessagesPosition, _slideUpDuration));
}

Engine::Task<> ScreenMessage::SlideMessagesUp(Vector2 from, Vector2 to, float time) {
  auto& clock = Engine::Application::Current().GetTime();
  float t = 0, p = 0;
  while (p <= 1) {
    // With a time of 0.25, t = 0.1 gives p = 0.4. The loop ends only once p is past 1, where the
    // clamped share puts the root exactly on its target.
    p = time > 0 ? t / time : 2;  // a slide of no time is at its end at once
    const float share = p < 0 ? 0 : p > 1 ? 1 : p;
    if (_layoutRoot) _layoutRoot->SetAnchoredPosition(from + share * (to - from));
    if (p > 1) break;
    co_await Engine::NextFrame();
    t += static_cast<float>(clock.UnscaledDeltaTime());
  }
  _sliding = false;
  _slideMessagesUp = {};
}

void ScreenMessage::ShowConnection(bool connecting, const std::string& text) {
  if (connecting) {
    ++_retainCount;
    AnimateOpen();
    if (_connectionElement) _connectionElement->Show(_retainCount > 0, text);
    return;
  }
  // Starts and ends must pair up, as the count alone decides whether the banner stays. The handler
  // reads the count when it runs, not now, so a connection begun in the meantime still counts.
  // Alpha goes back to 1 because the message lines live on the same panel.
  --_retainCount;
  OnClose = [this, text] {
    if (_connectionElement) _connectionElement->Show(_retainCount > 0, text);
    auto* group = CanvasGroup() ? CanvasGroup() : Owner().GetComponent<Engine::CanvasGroup>();
    if (group) group->SetAlpha(1);
  };
  AnimateClose();
}

}  // namespace Zelmora::Gui::Controllers
