#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Screens {

/// Registers the game's screens, the top panel, the settings menu, the special button and the small behaviours
/// their templates use, each with its template fields.
void RegisterTypes(Engine::TypeRegistry& registry);

}  // namespace Screens
