#pragma once
// The application's scene lighting: ambient, shadow colour, fog and sky. Reach it with RenderSettings::Current().
#include "engine/core/Math.h"
#include "engine/graphics/DrawList.h"

namespace Engine {

struct RenderSettings {
  Color ambientColor{0.4f, 0.4f, 0.4f, 1};
  float ambientIntensity = 1;
  /// The colour mixed-in shadows take; kept for the colour schemes.
  Color subtractiveShadowColor{0.42f, 0.478f, 0.627f, 1};
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;
  float fogStart = 0, fogEnd = 300;
  /// The sky a camera with ClearFlags::Sky clears to, from the horizon to the top.
  Color skyTop{0.4f, 0.6f, 0.9f, 1}, skyHorizon{0.8f, 0.9f, 1.0f, 1};
  /// Without a sky, a camera with ClearFlags::Sky clears to its background colour.
  bool hasSkybox = true;

  static RenderSettings& Current();
};

}  // namespace Engine
