#pragma once

namespace Engine {

class TypeRegistry;

/// Registers every engine component that templates can name, as "Engine.<Type>", with its designer-facing fields,
/// the enums those fields use, plain records such as colour blocks and particle settings, and the default layers.
void RegisterTypes(TypeRegistry& registry);

}  // namespace Engine
