#pragma once
// A system over two info types, ticked every frame and every physics step. Its enable takes three seconds; infos
// registered meanwhile are reported once it is done.
#include <fmt/format.h>

#include "ecs/infos/BaseInfoSystem.h"
#include "engine/core/Log.h"
#include "examples/infos/ExampleInfo1.h"
#include "examples/infos/ExampleInfo2.h"
#include "foundation/extensions/TimeSpanExtension.h"

namespace Kestrine::Common::InfoSystems::Example {

class ExampleSystem final : public BaseSystem<ExampleInfo1, ExampleInfo2>,
                            public ISystemWithUpdate,
                            public ISystemWithFixedUpdate {
 protected:
  Engine::Task<> OnSystemEnable() override {
    using namespace std::chrono_literals;
    Engine::Logger::Info("[ExampleSystem]: ExampleSystem started enabling.");
    co_await Extensions::TimeSpanExtension::GetAwaiter(3s);
    Engine::Logger::Info("[ExampleSystem]: ExampleSystem is enabled.");
  }
  void OnSystemDisable() override { Engine::Logger::Info("[ExampleSystem]: ExampleSystem disabled."); }

  void OnInfoRegistered(ExampleInfo1& info) override {
    Engine::Logger::Info(fmt::format("[ExampleSystem]: new info1 with IntProperty={0} registered. ({1})",
                                     info.IntProperty(), info.Owner().Name()));
  }
  void OnInfoRegistered(ExampleInfo2& info) override {
    Engine::Logger::Info(
        fmt::format("[ExampleSystem]: new info2 with FloatProperty={0} registered.", info.FloatProperty()));
  }
  void OnInfoRemoved(ExampleInfo1& info) override {
    Engine::Logger::Info(fmt::format("[ExampleSystem]: info1 with IntProperty={0} was removed.", info.IntProperty()));
  }
  void OnInfoRemoved(ExampleInfo2& info) override {
    Engine::Logger::Info(
        fmt::format("[ExampleSystem]: info2 with FloatProperty={0} was removed.", info.FloatProperty()));
  }

  void OnUpdate(float, InfoList<ExampleInfo1>& infos1, InfoList<ExampleInfo2>& infos2) override {
    Engine::Logger::Info(fmt::format("[ExampleSystem]: on update actions on {0} of infos1 and {1} of infos2.",
                                     infos1.size(), infos2.size()));
  }
  void OnFixedUpdate(InfoList<ExampleInfo1>& infos1, InfoList<ExampleInfo2>& infos2) override {
    Engine::Logger::Info(fmt::format("[ExampleSystem]: on fixed update actions on {0} of infos1 and {1} of infos2.",
                                     infos1.size(), infos2.size()));
  }
};

}  // namespace Kestrine::Common::InfoSystems::Example
