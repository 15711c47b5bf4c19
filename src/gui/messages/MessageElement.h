#pragma once
// One line of the on-screen messages. It shows itself with its animator's "show", leaves after its time with
// "hide", or at once with "quick_hide" when newer lines push it out; the hide animations end by calling Kill (the
// clip event "Kill"). At quality level 0 there is no animation: the line just disappears after its time.
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"

namespace Engine {
class Animator;
class Text;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Zelmora::Gui::Controllers::Elements {

class MessageElement final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<MessageElement>& type);

  void WhenCreated() override;
  void Init(const std::string& text, float time, std::optional<Engine::Color> color = std::nullopt);
  void Hide();
  bool IsHiding() const { return _isHiding; }

 private:
  void Kill();

  Engine::Ref<Engine::Text> _messageText;
  Engine::Ref<Engine::Animator> _animator;
  bool _isHiding = false;
  Engine::Task<> _timer;
  Engine::CompositeDisposable _events;
};

}  // namespace Zelmora::Gui::Controllers::Elements
