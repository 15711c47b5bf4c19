#pragma once
// A parameterless method named in a template by its target and name, bound once when its owner is created.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Zelmora::Gui::Data {

class ActionEntry {
 public:
  static void Describe(Engine::TypeBuilder<ActionEntry>& type);

  /// Binds the method; false, with an error in the log, when the target has no such method.
  bool Resolve();
  const std::function<void()>& Action() const { return _action; }
  const std::string& Method() const { return _method; }

 private:
  Engine::Ref<Engine::SceneObject> _target;
  std::string _method;
  std::vector<std::string> _candidates;  // what the editor offered; not read at run time
  Engine::Ref<Engine::Component> _component;
  std::function<void()> _action;
};

}  // namespace Zelmora::Gui::Data
