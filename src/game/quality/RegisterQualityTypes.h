#pragma once
#include "engine/assets/TypeRegistry.h"

namespace Zelmora::GameGraphics {

/// The graphics quality: its table, its manager and the behaviours that follow it.
void RegisterQualityTypes(Engine::TypeRegistry& registry);

}  // namespace Zelmora::GameGraphics
