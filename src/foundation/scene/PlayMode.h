#pragma once

/// What playing one clip of an animation component stops: its layer's other clips, or all of them. The component
/// has a single layer, so the two stop the same.
enum class PlayMode {
  StopSameLayer = 0,
  StopAll = 4,
};
