/*
 * Gives one message line its life: setup finds or makes the animator, Init fills the text and
 * starts the timer, and every way out ends in Kill. With animation, the timer or Hide only sets a
 * trigger, and the destruction waits for the clip's event; without it, both call Kill directly.
 */
#include "gui/messages/MessageElement.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/ui/Text.h"
#include "foundation/scene/BehaviourExtensions.h"
#include "gui/messages/MessageLineAnimation.h"

namespace Zelmora::Gui::Controllers::Elements {

namespace {
bool Animated() { return Engine::QualitySettings::Current().Level() != 0; }
}  // namespace

void MessageElement::Describe(Engine::TypeBuilder<MessageElement>& type) {
  type.Field("_messageText", &MessageElement::_messageText).Field("_animator", &MessageElement::_animator);
}

void MessageElement::WhenCreated() {
  // Templates cannot describe animators: a line without one gets its own, with the line's animation.
  if (!_animator) _animator = &Owner().AddComponent<Engine::Animator>();
  if (!_animator->Controller()) _animator->SetController(MessageLineAnimation());
  // The name must match the event that the hide clips carry, or an animated line would never be
  // destroyed.
  _animator->OnEvent("Kill", [this](const Engine::AnimationEvent&) { Kill(); }).AddTo(_events);
}

void MessageElement::Init(const std::string& text, float time, std::optional<Engine::Color> color) {
  if (_messageText) {
    _messageText->SetText(text);
    if (color) _messageText->SetColor(*color);
  }
  if (Animated() && _animator) {
    _animator->SetTrigger("show");
    // With a time of 3, "hide" starts after 3 seconds and its 0.4 second clip brings Kill at about
    // 3.4.
    _timer = BehaviourExtensions::StartBehaviourTimer(this, time, false, true, [this] {
      if (_animator) _animator->SetTrigger("hide");
    });
  } else {
    _timer = BehaviourExtensions::StartBehaviourTimer(this, time, false, true, [this] { Kill(); });
  }
}

void MessageElement::Hide() {
  // The panel calls this again for a line that is still leaving, so only the first call may act.
  if (_isHiding) return;
  _isHiding = true;
  if (Animated() && _animator)
    _animator->SetTrigger("quick_hide");
  else
    Kill();
}

void MessageElement::Kill() {
  if (!Owner().IsDestroyed()) Owner().Destroy();
}

}  // namespace Zelmora::Gui::Controllers::Elements
