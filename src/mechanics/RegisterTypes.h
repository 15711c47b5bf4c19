#pragma once
#include "engine/core/Application.h"

namespace Mechanics {

/// Registers the gameplay components (with their fields), the item and sprite kinds, and lists every puzzle system
/// for automatic registration at start-up.
void RegisterTypes(Engine::Application& app);

}  // namespace Mechanics
