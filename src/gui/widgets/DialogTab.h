#pragma once
// One tab of a dialog tab group: a button and a selected and a deselected view. A disabled tab is deselected, its
// deselected view desaturated and its button off.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Zelmora::Gui::Controllers::Elements {

class DialogTab : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<DialogTab>& type);

  const std::string& Id() const { return _id; }
  Engine::Button* Button() const { return _button.TryGet(); }

  virtual bool Selected() const { return _selected; }
  virtual void SetSelected(bool value);
  virtual bool Enabled() const { return _enabled; }
  virtual void SetEnabled(bool value);

 private:
  std::string _id;
  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::SceneObject> _selectedView;
  Engine::Ref<Engine::SceneObject> _deselectedView;
  bool _selected = false;
  bool _enabled = true;
};

}  // namespace Zelmora::Gui::Controllers::Elements
