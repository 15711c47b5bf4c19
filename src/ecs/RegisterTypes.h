#pragma once
#include "engine/core/Application.h"

namespace Ecs {

/// Adds the start-up hook that creates every system of the table marked for automatic registration.
void RegisterTypes(Engine::Application& app);

}  // namespace Ecs
