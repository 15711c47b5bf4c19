#pragma once
#include "engine/core/Component.h"

namespace Engine {

/// Marks a canvas whose graphics take pointer events: the event system hits only graphics whose nearest canvas has one.
class GraphicRaycaster final : public Component {};

}  // namespace Engine
