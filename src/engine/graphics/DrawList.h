#pragma once
// What one frame draws, as plain values. The scene produces it, a test can read it, and the desktop device turns it
// into OpenGL calls. Two equal lists draw the same picture, so the device skips a frame whose list did not change.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/RenderTexture.h"

namespace Engine {

enum class BlendMode : std::uint8_t { Opaque, Alpha, Additive };
enum class FogMode : std::uint8_t { None, Linear, Exponential, ExponentialSquared };
enum class MeshShape : std::uint8_t { Box, Quad };
enum class DrawKind : std::uint8_t { Sprite, Glyph, Mesh };

/// One thing to draw. Sprites and glyphs are quads whose corners are already in the pass's space (world units for
/// a world camera, canvas pixels for a canvas pass); meshes carry a model matrix.
struct DrawItem {
  DrawKind kind = DrawKind::Sprite;
  BlendMode blend = BlendMode::Alpha;
  /// Bottom-left, bottom-right, top-right, top-left.
  std::array<Vector3, 4> corners{};
  /// Sprite: the texture: an art path ("art/room/door.svg") rasterised at `textureSize` pixels, or "rt:N" for
  /// render texture N. Glyph: unused.
  std::string texture;
  glm::ivec2 textureSize{0, 0};
  /// u0, v0, u1, v1 of the texture, v growing upwards.
  Vector4 uv{0, 0, 1, 1};
  Color color;
  /// 0 draws the colours as they are, 1 draws them grey.
  float desaturate = 0;
  /// Glyph: the character and the font's pixel size; `corners` frame the glyph's bitmap.
  char32_t codepoint = 0;
  float fontSize = 0;
  /// Mesh: the shape, its placement and its lit material.
  MeshShape mesh = MeshShape::Box;
  Matrix4 model{1.0f};
  Color emission{0, 0, 0, 0};
  bool castsShadows = false;
  bool receivesShadows = false;
  /// Index into the pass's clip rectangles, or -1. A clip rectangle is in window pixels.
  int clip = -1;
  /// Which scene object produced it, for tests and debugging; not drawn.
  std::string source;
  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

/// The lighting a world pass is drawn with. Sprites ignore light but take fog.
struct Environment {
  Vector3 lightDirection{0.3f, -0.5f, 1.0f};  // the direction the light travels
  Color lightColor{1, 1, 1, 1};
  float lightIntensity = 1;
  float shadowStrength = 0;  // 0: no shadows
  bool softShadows = true;   // edges blurred over a few shadow-map texels, or sharp
  Color ambient{0.4f, 0.4f, 0.4f, 1};
  FogMode fog = FogMode::None;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;
  float fogStart = 0, fogEnd = 300;
  friend bool operator==(const Environment&, const Environment&) = default;
};

enum class ClearFlags : std::uint8_t { Nothing, DepthOnly, SolidColor, Sky };

struct DrawPass {
  /// 0 is the window; N > 0 is render texture N of `targetSize` pixels.
  int target = 0;
  glm::ivec2 targetSize{0, 0};
  /// How render texture `target` is made: its depth buffer, samples, mip-maps and filter.
  RenderTextureDescriptor targetDescriptor;
  /// The part of the target drawn into, in its pixels from the bottom left.
  glm::ivec4 viewport{0, 0, 0, 0};
  ClearFlags clear = ClearFlags::Nothing;
  Color clearColor{0, 0, 0, 1};
  /// Sky: the gradient from the horizon to the top of the view.
  Color skyTop{0.4f, 0.6f, 0.9f, 1}, skyHorizon{0.8f, 0.9f, 1.0f, 1};
  Matrix4 viewProjection{1.0f};
  /// Whether items test and write depth (world passes) or are drawn in list order (canvas passes).
  bool depth = false;
  Environment environment;
  std::vector<Rect> clips;
  std::vector<DrawItem> items;
  friend bool operator==(const DrawPass&, const DrawPass&) = default;
};

/// Passes are drawn in order; render-texture passes come before the passes that sample them.
struct DrawList {
  glm::ivec2 windowSize{0, 0};
  std::vector<DrawPass> passes;
  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace Engine
