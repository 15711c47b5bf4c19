#pragma once
#include "ecs/infos/BaseInfo.h"

namespace Kestrine::Common::InfoSystems::Example {

class ExampleInfo5 final : public BaseInfo<ExampleInfo5> {
 public:
  int intProperty = 0;
};

}  // namespace Kestrine::Common::InfoSystems::Example
