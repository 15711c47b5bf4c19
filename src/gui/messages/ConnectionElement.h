#pragma once
// The "connecting" banner: a label and the animated radio icon.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Zelmora::Gui::Controllers::Elements {

class ConnectingIcon;

class ConnectionElement final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ConnectionElement>& type);
  /// The label always takes the text; the banner turns on or off only when that changes its state.
  void Show(bool show, const std::string& text);

 private:
  Engine::Ref<Engine::Text> _label;
  Engine::Ref<ConnectingIcon> _connectingIcon;
};

}  // namespace Zelmora::Gui::Controllers::Elements
