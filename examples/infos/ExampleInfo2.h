#pragma once
#include "ecs/infos/BaseInfo.h"

namespace Kestrine::Common::InfoSystems::Example {

/// An info that joins the registry as soon as it is enabled.
class ExampleInfo2 final : public BaseInfo<ExampleInfo2> {
 public:
  float FloatProperty() const { return _floatProperty; }
  void SetFloatProperty(float value) { _floatProperty = value; }

 private:
  float _floatProperty = 0;
};

}  // namespace Kestrine::Common::InfoSystems::Example
