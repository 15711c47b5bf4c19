/*
 * Creates the window, font and renderer that the pixel tests share and keeps them in static
 * members. Where there is no display they stay null, and SetUp skips each test before it can use
 * them. The remaining helpers build passes and items with y pointing up; Draw renders a list to an
 * image, and At looks up its pixels in the same bottom-left coordinates.
 */
#include "RendererFixture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <fstream>
#include <random>

namespace Engine::Testing {
namespace {

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

}  // namespace

bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER"); }

std::filesystem::path WriteTestArt() {
  // A static local runs its initialiser once, so later calls return the same folder without
  // writing the art again.
  static const std::filesystem::path folder = [] {
    const auto path = std::filesystem::temp_directory_path() / ("gl-art-" + std::to_string(std::random_device{}()));
    const std::string open = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)";
    // Top half red, bottom half blue: shows which way up a texture is drawn.
    WriteFile(
        path / "art/halves.svg",
        open +
            R"(<rect width="64" height="32" fill="#ff0000"/><rect y="32" width="64" height="32" fill="#0000ff"/></svg>)");
    WriteFile(path / "art/disc.svg", open + R"(<circle cx="32" cy="32" r="30" fill="#ffffff"/></svg>)");
    std::atexit([] { std::filesystem::remove_all(folder); });
    return path;
  }();
  return folder;
}

std::unique_ptr<Window> RendererTest::_window;
std::unique_ptr<FreeTypeFont> RendererTest::_font;
std::unique_ptr<GlRenderer> RendererTest::_renderer;
std::filesystem::path RendererTest::_art;

void RendererTest::SetUpTestSuite() {
  // A renderer that already exists is kept rather than built a second time.
  if (!HasDisplay() || _renderer) return;
  _art = WriteTestArt();
  _window = std::make_unique<Window>("renderer test", Phone);
  _font = std::make_unique<FreeTypeFont>(TARNWICK_TEST_FONT);
  _renderer = std::make_unique<GlRenderer>(*_window, *_font, _art);
  _renderer->WarmUp();
}

void RendererTest::TearDownTestSuite() {
  // Released in the reverse order of creation, because the renderer was built from the window and
  // the font.
  _renderer.reset();
  _font.reset();
  _window.reset();
}

void RendererTest::SetUp() {
  if (!_renderer) GTEST_SKIP() << "no display";
}

CapturedImage RendererTest::Draw(const DrawList& list) {
  _renderer->Draw(list);
  // Read before presenting, since the contents of a back buffer are undefined after a swap.
  CapturedImage image = _renderer->ReadPixels();
  _renderer->Present();
  return image;
}

Rgb RendererTest::At(const CapturedImage& image, int x, int y) {
  // Image rows count from the top while y counts from the bottom: in an image 240 high, y = 0 is
  // row 239.
  const std::uint8_t* pixel = image.Pixel(x, image.height - 1 - y);
  return {pixel[0], pixel[1], pixel[2]};
}

DrawPass RendererTest::CanvasPass(Color clear) {
  DrawPass pass;
  pass.clear = ClearFlags::SolidColor;
  pass.clearColor = clear;
  // One unit is one pixel, with the origin at the bottom left.
  pass.viewProjection = glm::ortho(0.0f, float(Phone.x), 0.0f, float(Phone.y), -1.0f, 1.0f);
  return pass;
}

DrawPass RendererTest::WorldPass(Color clear) {
  // Takes over the clear settings; the pixel projection is replaced below by one in world units.
  DrawPass pass = CanvasPass(clear);
  pass.depth = true;
  // The camera looks along +z, so view space, which looks along -z, mirrors z.
  pass.viewProjection = glm::ortho(-HalfWidth, HalfWidth, -HalfHeight, HalfHeight, 0.1f, 100.0f) *
                        glm::scale(Matrix4(1.0f), Vector3(1, 1, -1));
  return pass;
}

DrawList RendererTest::List(std::vector<DrawPass> passes) {
  DrawList list;
  list.windowSize = Phone;
  list.passes = std::move(passes);
  return list;
}

DrawItem RendererTest::Sprite(float x0, float y0, float x1, float y1, Color color, BlendMode blend, float z,
                              std::string texture) {
  DrawItem item;
  item.kind = DrawKind::Sprite;
  item.blend = blend;
  // Runs anticlockwise from the lower left corner, at a single depth.
  item.corners = {Vector3{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
  item.color = color;
  item.texture = std::move(texture);
  // Matches the 64 by 64 size of the test art.
  item.textureSize = {64, 64};
  return item;
}

DrawItem RendererTest::Box(Vector3 centre, Vector3 size, Color color) {
  DrawItem item;
  item.kind = DrawKind::Mesh;
  item.blend = BlendMode::Opaque;
  item.mesh = MeshShape::Box;
  // The matrix scales first and moves afterwards, so the size does not stretch the position.
  item.model = glm::scale(glm::translate(Matrix4(1.0f), centre), size);
  item.color = color;
  return item;
}

}  // namespace Engine::Testing
