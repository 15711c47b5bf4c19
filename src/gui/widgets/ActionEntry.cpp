/*
 * Turns a serialized target and method name into a callable action. Resolve checks the name
 * against the type registry once, and the action then invokes the method by name at each call.
 */
#include "gui/widgets/ActionEntry.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "foundation/logging/ZelmoraLog.h"

namespace Zelmora::Gui::Data {

void ActionEntry::Describe(Engine::TypeBuilder<ActionEntry>& type) {
  type.Field("_target", &ActionEntry::_target)
      .Field("_method", &ActionEntry::_method)
      .Field("_candidates", &ActionEntry::_candidates)
      .Field("_component", &ActionEntry::_component);
}

bool ActionEntry::Resolve() {
  auto& registry = Engine::TypeRegistry::Current();
  // The component, or the first component of the target object whose class declares the method.
  Engine::Component* target = _component.TryGet();
  // A component set directly wins, and the target object is not searched even if that component
  // lacks the method.
  if (!target && _target)
    for (auto& component : _target->Components())
      if (auto* type = registry.TypeOf(*component); type && registry.FindMethod(*type, _method)) {
        target = component.get();
        break;
      }
  const auto* type = target ? registry.TypeOf(*target) : nullptr;
  if (!type || !registry.FindMethod(*type, _method)) {
    Utils::ZelmoraLog::LogError("Cannot bind the tab callback \"" + _method + "\": its target has no such method");
    return false;
  }
  // The action captures a Ref and a copy of the name, not this entry, so it can outlive the entry
  // and does nothing once the component is gone.
  Engine::Ref<Engine::Component> bound(target);
  std::string method = _method;
  _action = [bound, method] {
    if (bound) Engine::TypeRegistry::Current().Invoke(*bound, method);
  };
  return true;
}

}  // namespace Zelmora::Gui::Data
