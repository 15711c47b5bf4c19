#pragma once
#include "ecs/infos/BaseInfo.h"

namespace Kestrine::Common::InfoSystems::Example {

class ExampleInfo3 final : public BaseInfo<ExampleInfo3> {
 public:
  float floatProperty = 0;
};

}  // namespace Kestrine::Common::InfoSystems::Example
