#pragma once

namespace Engine {

/// What a finger did this frame. A finger changes phase at most once a frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace Engine
