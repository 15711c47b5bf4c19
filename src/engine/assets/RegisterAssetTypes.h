#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the asset module's own types (the spawn pool); part of the engine's types.
void RegisterAssetTypes(TypeRegistry& registry);

}  // namespace Engine
