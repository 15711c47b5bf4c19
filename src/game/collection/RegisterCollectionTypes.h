#pragma once
#include "engine/assets/TypeRegistry.h"

namespace Zelmora::Tarnwick::AppManagers {

/// The skin collection's manager.
void RegisterCollectionTypes(Engine::TypeRegistry& registry);

}  // namespace Zelmora::Tarnwick::AppManagers
