#pragma once
#include "engine/core/Application.h"

namespace Foundation {

/// Adds the foundation's engine start-up hooks (the log capture before the first scene, the routine host after it)
/// and registers, in the application's type registry, the foundation behaviours and optional modules that scenes and
/// templates may place, the configuration they read, and the bases that other libraries' behaviours name.
void RegisterTypes(Engine::Application& app);

}  // namespace Foundation
