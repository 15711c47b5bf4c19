#pragma once
#include "engine/ui/Shadow.h"

namespace Engine {

/// Four shadows, one towards each diagonal, so the graphic gets a rim of the effect colour.
class Outline : public Shadow {
 public:
  void ModifyMesh(std::vector<DrawItem>& items, float pixelScale) const override;
};

}  // namespace Engine
