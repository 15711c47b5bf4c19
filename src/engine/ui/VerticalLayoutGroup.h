#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

/// Children in a column, from the top.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Engine
