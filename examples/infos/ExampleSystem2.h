#pragma once
// A system over five info types: the most one system can follow. It reports two of them as they arrive.
#include <fmt/format.h>

#include "ecs/infos/BaseInfoSystem.h"
#include "engine/core/Log.h"
#include "examples/infos/ExampleInfo1.h"
#include "examples/infos/ExampleInfo2.h"
#include "examples/infos/ExampleInfo3.h"
#include "examples/infos/ExampleInfo4.h"
#include "examples/infos/ExampleInfo5.h"

namespace Kestrine::Common::InfoSystems::Example {

class ExampleSystem2 final : public BaseSystem<ExampleInfo1, ExampleInfo2, ExampleInfo3, ExampleInfo4, ExampleInfo5>,
                             public ISystemWithUpdate {
 protected:
  void OnInfoRegistered(ExampleInfo3& info) override {
    Engine::Logger::Info(fmt::format("\t [EMIS] -> new info2 #{0}# -> {1}", info.Owner().Name(), info.floatProperty));
  }
  void OnInfoRegistered(ExampleInfo5& info) override {
    Engine::Logger::Info(fmt::format("\t [EMIS] -> new info1 #{0}# -> {1}", info.Owner().Name(), info.intProperty));
  }

  void OnUpdate(float, InfoList<ExampleInfo1>& infos1, InfoList<ExampleInfo2>& infos2, InfoList<ExampleInfo3>& infos3,
                InfoList<ExampleInfo4>& infos4, InfoList<ExampleInfo5>& infos5) override {
    Engine::Logger::Info(
        fmt::format("\t [EMIS] -> info1count={0}; info2count={1}; info3count={2}; info4count={3}; info5count={4};",
                    infos1.size(), infos2.size(), infos3.size(), infos4.size(), infos5.size()));
  }
};

}  // namespace Kestrine::Common::InfoSystems::Example
