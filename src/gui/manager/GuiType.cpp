/*
 * Compares controller classes by their dotted full names, so a GuiType works without the class
 * definition.
 */
#include "gui/manager/GuiType.h"

#include "engine/assets/TypeRegistry.h"
#include "gui/controllers/GuiControllerBase.h"

namespace Zelmora::Gui {

GuiType GuiType::OfInstance(const GuiControllerBase& controller) {
  return GuiType(Foundation::FullTypeName(typeid(controller)));
}

std::string GuiType::ShortName() const {
  // The search runs backwards from the first '<', so dots inside template arguments don't count:
  // "A.B<C.D>" gives "B<C.D>". Without a '<' it covers the whole name.
  auto dot = _fullName.rfind('.', _fullName.find('<'));
  return dot == std::string::npos ? _fullName : _fullName.substr(dot + 1);
}

bool GuiType::IsExactly(const GuiControllerBase& controller) const {
  return Foundation::FullTypeName(typeid(controller)) == _fullName;
}

bool GuiType::IsBaseOf(const GuiControllerBase& controller) const {
  if (IsExactly(controller)) return true;
  if (_implementedBy && _implementedBy(controller)) return true;
  // The registry knows the registered bases of a class; walk them by name.
  auto& registry = Engine::TypeRegistry::Current();
  // A class the registry doesn't know ends the walk at once, with no match.
  for (auto* type = registry.Find(std::type_index(typeid(controller))); type; type = registry.BaseOf(*type))
    if (Foundation::FullTypeName(type->type) == _fullName) return true;
  return false;
}

}  // namespace Zelmora::Gui
