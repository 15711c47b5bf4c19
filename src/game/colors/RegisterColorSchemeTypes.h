#pragma once
#include "engine/assets/TypeRegistry.h"

namespace Zelmora::Tarnwick {

/// The colour schemes' assets, targets, system and manager.
void RegisterColorSchemeTypes(Engine::TypeRegistry& registry);

}  // namespace Zelmora::Tarnwick
