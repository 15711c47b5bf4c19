#pragma once
// A system over one info type, ticked every frame. Its enable is the base one, so it is ready at once.
#include <fmt/format.h>

#include "ecs/infos/BaseInfoSystem.h"
#include "engine/core/Log.h"
#include "examples/infos/ExampleInfo1.h"

namespace Kestrine::Common::InfoSystems::Example {

class ExampleSystem1 final : public BaseSystem<ExampleInfo1>, public ISystemWithUpdate {
 protected:
  void OnUpdate(float, InfoList<ExampleInfo1>& infos1) override {
    Engine::Logger::Info(fmt::format("\t [EMIS1] -> info1count={0};", infos1.size()));
  }
};

}  // namespace Kestrine::Common::InfoSystems::Example
