#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Canvas;
class Graphic;

/// What one sorting canvas draws, in drawing order: each graphic with the index of the clip rectangle (window
/// pixels) of the masks above it, or -1.
struct UiPass {
  Canvas* canvas = nullptr;
  std::vector<Graphic*> graphics;
  std::vector<int> clipOf;
  std::vector<Rect> clips;
};

/// The passes of every active root canvas and of every nested canvas with override sorting, in drawing order: by
/// sorting order, then hierarchy order.
std::vector<UiPass> CollectUiPasses();

}  // namespace Engine
