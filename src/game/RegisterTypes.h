#pragma once
#include "engine/core/Application.h"

namespace Game {

/// Registers the game's managers, start-up behaviours, level marker and configuration types with the application's
/// type registry.
void RegisterTypes(Engine::Application& app);

}  // namespace Game
