#pragma once
// The renderer's shader sources. They are kept cheap because the picture may be drawn by the processor: light and
// fog are worked out per vertex (sprites lie in planes of constant depth and box faces are flat), so the fragment
// stages are a texture read or a shadow test and a few multiplies.

namespace Engine::Shaders {

extern const char* const QuadVertex;
extern const char* const QuadFragment;
extern const char* const MeshVertex;
extern const char* const MeshFragment;
extern const char* const ShadowVertex;
extern const char* const ShadowFragment;
extern const char* const SkyVertex;
extern const char* const SkyFragment;

/// Defined for the mesh program that reads the shadow map.
inline constexpr const char* ReceiveShadows = "#define RECEIVE_SHADOWS 1\n";

}  // namespace Engine::Shaders
