#pragma once
// An info whose enable takes two seconds: it joins the registry, and reaches the systems, only then.
#include "ecs/infos/BaseInfo.h"
#include "engine/core/Log.h"
#include "foundation/extensions/TimeSpanExtension.h"

namespace Kestrine::Common::InfoSystems::Example {

class ExampleInfo1 final : public BaseInfo<ExampleInfo1> {
 public:
  int IntProperty() const { return _intProperty; }
  void SetIntProperty(int value) { _intProperty = value; }

 protected:
  Engine::Task<> OnInfoEnable() override {
    using namespace std::chrono_literals;
    Engine::Logger::Info("[ExampleInfo1]: ExampleInfo1 started enabling.");
    co_await Extensions::TimeSpanExtension::GetAwaiter(2s);
    Engine::Logger::Info("[ExampleInfo1]: ExampleInfo1 is enabled.");
  }

 private:
  int _intProperty = 0;
};

}  // namespace Kestrine::Common::InfoSystems::Example
