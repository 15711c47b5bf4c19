#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Zelmora::Gui {

/// The widgets, effects and messages that templates can name.
void RegisterWidgetTypes(Engine::TypeRegistry& registry);

}  // namespace Zelmora::Gui
