#pragma once
// Draws the engine's draw lists into the window with OpenGL ES 3.0. It draws only when asked: the caller skips a
// frame whose list did not change. Read the picture back between Draw() and Present().
#include <filesystem>
#include <memory>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/ShaderVariantCollection.h"
#include "platform/desktop/CapturedImage.h"

namespace Engine {

class FreeTypeFont;
class Window;

class GlRenderer {
 public:
  /// Compiles every program. Art paths in the draw lists are relative to `assetRoot`. The window and the font must
  /// outlive the renderer.
  GlRenderer(Window& window, FreeTypeFont& font, std::filesystem::path assetRoot);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  /// Draws the list into the back buffer; the phone's picture is letterboxed in the window.
  void Draw(const DrawList& list);
  /// Shows what Draw() drew.
  void Present();
  /// Draws one throwaway item of each kind and blend offscreen, so the driver builds its variants before a frame
  /// needs them.
  void WarmUp();
  /// The programs and the variants of each that WarmUp() builds, named as a shader-variant collection names them.
  static const std::vector<ShaderVariants>& Programs();

  /// The phone's area of the back buffer as drawn by the last Draw(), top row first.
  CapturedImage ReadPixels() const;
  /// ReadPixels() into a PNG file; false when it could not be written.
  bool SaveScreenshot(const std::filesystem::path& file) const;

 private:
  class Device;
  std::unique_ptr<Device> _device;
};

}  // namespace Engine
