#pragma once
#include "engine/core/Math.h"

namespace Engine {

/// The tints of a control's graphic in each state, and how long a change fades (unscaled seconds).
template <class T>
class TypeBuilder;

struct ColorBlock {
  static void Describe(TypeBuilder<ColorBlock>& type);
  Color normal{1, 1, 1, 1};
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

}  // namespace Engine
