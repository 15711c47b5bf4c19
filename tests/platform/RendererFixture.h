#pragma once
// One window, font and renderer shared by the pixel tests, with helpers that build small draw lists. Without a
// display the tests that need one are skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/graphics/DrawList.h"
#include "platform/common/FreeTypeFont.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/Window.h"

namespace Engine::Testing {

/// Whether a window can be opened: a display server is named, or SDL was told which driver to use.
bool HasDisplay();

/// A temporary folder of art, removed at exit.
std::filesystem::path WriteTestArt();

struct Rgb {
  int r = 0, g = 0, b = 0;
  int Brightness() const { return r + g + b; }
};

class RendererTest : public ::testing::Test {
 public:
  static constexpr glm::ivec2 Phone{160, 240};
  static constexpr float HalfWidth = 4, HalfHeight = 6;  // world units, 20 pixels a unit

  static void SetUpTestSuite();
  static void TearDownTestSuite();

 protected:
  void SetUp() override;

  static GlRenderer& Renderer() { return *_renderer; }
  static FreeTypeFont& Font() { return *_font; }
  static Window& TheWindow() { return *_window; }
  static const std::filesystem::path& Art() { return _art; }

  /// Draws the list and reads it back.
  static CapturedImage Draw(const DrawList& list);
  /// A pixel of the phone's screen, from the bottom left as the draw list counts.
  static Rgb At(const CapturedImage& image, int x, int y);

  /// A window pass in pixels, cleared to `clear`.
  static DrawPass CanvasPass(Color clear = {0, 0, 0, 1});
  /// A world pass: the camera at the origin looking along +z, x -4..4, y -6..6, depth 0.1..100.
  static DrawPass WorldPass(Color clear = {0, 0, 0, 1});
  static DrawList List(std::vector<DrawPass> passes);
  /// A rectangle sprite from (x0, y0) to (x1, y1) at depth z.
  static DrawItem Sprite(float x0, float y0, float x1, float y1, Color color, BlendMode blend = BlendMode::Alpha,
                         float z = 0, std::string texture = {});
  static DrawItem Box(Vector3 centre, Vector3 size, Color color);

 private:
  static std::unique_ptr<Window> _window;
  static std::unique_ptr<FreeTypeFont> _font;
  static std::unique_ptr<GlRenderer> _renderer;
  static std::filesystem::path _art;
};

}  // namespace Engine::Testing
