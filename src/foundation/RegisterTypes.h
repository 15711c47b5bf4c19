#pragma once
#include "engine/core/Application.h"

namespace Foundation {

/// Adds the foundation's engine start-up hooks: the log capture before the first scene, the routine host after it.
void RegisterTypes(Engine::Application& app);

}  // namespace Foundation
