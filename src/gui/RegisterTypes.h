#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Zelmora::Gui {

/// Registers the GUI framework's components and their template fields.
void RegisterTypes(Engine::TypeRegistry& registry);

}  // namespace Zelmora::Gui
