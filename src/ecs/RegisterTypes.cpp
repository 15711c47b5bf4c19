#include "ecs/RegisterTypes.h"

#include "ecs/systems/SystemsContainer.h"

namespace Ecs {

void RegisterTypes(Engine::Application& app) {
  app.AddStartupHook(Engine::StartupMoment::AfterFirstScene,
                     [] { Skarnel::Core::SystemsContainer::RegisterAutomatically(); });
}

}  // namespace Ecs
