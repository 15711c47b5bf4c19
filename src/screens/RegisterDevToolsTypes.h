#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Screens {

/// Registers the collection screen and its item view, the upgrade button, the cheat button, menu and entries, the
/// developer panel and the developer helpers; provides the cheat tree to the running application.
void RegisterDevToolsTypes(Engine::TypeRegistry& registry);

}  // namespace Screens
