#pragma once
#include "ecs/infos/BaseInfo.h"

namespace Kestrine::Common::InfoSystems::Example {

class ExampleInfo4 final : public BaseInfo<ExampleInfo4> {
 public:
  int intProperty = 0;
};

}  // namespace Kestrine::Common::InfoSystems::Example
