/*
 * Draws small lists of passes through the real OpenGL renderer and checks the pixels read back.
 * The fixture supplies the window, font, art folder and the helpers that build passes, sprites and
 * boxes; a test fills a pass with items, draws it, then samples points chosen well inside a shape
 * or right at its edge. Rows count up from the bottom of the picture. Other tests cover
 * screenshots, the warm-up of shader variants and a whole room scene, and a benchmark left
 * disabled times that room.
 */
#include <gmock/gmock.h>
#include <glm/gtc/matrix_transform.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "RendererFixture.h"
#include "RoomScene.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "platform/desktop/GlShaderCompiler.h"

namespace Engine::Testing {
namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

// Allows 3 steps of 255 per channel, so a blended half may come back as 127 or 128.
MATCHER_P3(IsRgb, r, g, b, "") {
  return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

// Where screenshots go when someone wants to look at them.
void MaybeSave(const GlRenderer& renderer, const char* name) {
  // With the variable unset no file is written. Once shots are asked for, a failed save fails the
  // running test.
  if (const char* folder = std::getenv("TARNWICK_GL_SHOTS")) {
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer.SaveScreenshot(std::filesystem::path(folder) / name));
  }
}

TEST_F(RendererTest, LaterBlendedSpritesCoverEarlierOnes) {
  DrawPass pass = CanvasPass();
  pass.items = {Sprite(10, 10, 90, 90, Red), Sprite(50, 50, 130, 130, Blue),
                Sprite(70, 70, 110, 110, Green.WithAlpha(0.5f))};
  const CapturedImage image = Draw(List({pass}));
  EXPECT_THAT(At(image, 20, 20), IsRgb(255, 0, 0));
  EXPECT_THAT(At(image, 60, 60), IsRgb(0, 0, 255));
  // This point lies in all three sprites. Blue first replaces red completely, then green at alpha
  // 0.5 leaves 0.5 * 255 = 128 of green and of blue.
  EXPECT_THAT(At(image, 80, 80), IsRgb(0, 128, 128));  // half green over blue
  EXPECT_THAT(At(image, 150, 150), IsRgb(0, 0, 0));
}

TEST_F(RendererTest, WithDepthTheNearerOpaqueItemHidesWhatIsBehindWhateverTheOrder) {
  DrawPass pass = WorldPass();
  // Listed near first: drawn front to back, the far sprite and box fail the depth test where they overlap.
  pass.items = {Sprite(-2, -2, 2, 2, Red, BlendMode::Opaque, 5), Sprite(-3, -3, 1, 1, Green, BlendMode::Opaque, 8),
                Box({0, 0, 20}, {6, 6, 1}, Blue),
                // A blended sprite behind the red one stays hidden too.
                Sprite(0, 0, 3, 3, Color{1, 1, 1, 1}, BlendMode::Alpha, 7)};
  const CapturedImage image = Draw(List({pass}));
  // Turns a world point into a pixel at 20 pixels per unit, counted from the lower left corner of
  // the view.
  const auto pixel = [&](float x, float y) { return At(image, int((x + HalfWidth) * 20), int((y + HalfHeight) * 20)); };
  // The first point lies in both red and green, the second in both red and white; red is nearest
  // at depth 5, so it wins although the others are listed later. The next two points have left the
  // red square and show white at depth 7 and green at depth 8, both in front of the box.
  EXPECT_THAT(pixel(-0.5f, -0.5f), IsRgb(255, 0, 0));
  EXPECT_THAT(pixel(1.5f, 1.5f), IsRgb(255, 0, 0));
  EXPECT_THAT(pixel(2.5f, 2.5f), IsRgb(255, 255, 255));
  EXPECT_THAT(pixel(-2.5f, -2.5f), IsRgb(0, 255, 0));
  EXPECT_GT(pixel(-2.8f, 2.8f).b, 20);  // the lit box shows around them
}

TEST_F(RendererTest, AClipRectangleCutsASprite) {
  DrawPass pass = CanvasPass();
  pass.clips = {Rect{0, 0, 80, 240}};
  DrawItem sprite = Sprite(0, 0, 160, 240, Green);
  // The clip is an index into the pass's clips, so 0 picks the rectangle above. Its right edge
  // cuts exactly: column 79 is the last one drawn and column 80 keeps the cleared black.
  sprite.clip = 0;
  pass.items = {sprite};
  const CapturedImage image = Draw(List({pass}));
  EXPECT_THAT(At(image, 79, 120), IsRgb(0, 255, 0));
  EXPECT_THAT(At(image, 80, 120), IsRgb(0, 0, 0));
}

TEST_F(RendererTest, SpriteArtIsDrawnTheRightWayUpAndMissingArtIsLeftOut) {
  DrawPass pass = CanvasPass();
  pass.items = {Sprite(0, 0, 160, 240, {1, 1, 1, 1}, BlendMode::Opaque, 0, "art/halves.svg"),
                Sprite(0, 0, 40, 40, {1, 1, 1, 1}, BlendMode::Alpha, 0, "art/missing.svg")};
  const CapturedImage image = Draw(List({pass}));
  // Row 200 is in the upper half, so a picture drawn upside down would swap these two colours.
  EXPECT_THAT(At(image, 80, 200), IsRgb(255, 0, 0));
  EXPECT_THAT(At(image, 80, 40), IsRgb(0, 0, 255));
  // This point is inside the white sprite whose art is missing. Blue here means nothing was drawn
  // in its place, not even a plain white square.
  EXPECT_THAT(At(image, 20, 20), IsRgb(0, 0, 255));
}

TEST_F(RendererTest, AGlyphLeavesInkWhereTheLayoutPutIt) {
  const float size = 48, penX = 50, baseline = 100;
  const GlyphMetrics glyph = Font().Glyph(U'H', size);
  DrawItem item;
  item.kind = DrawKind::Glyph;
  item.codepoint = U'H';
  item.fontSize = size;
  item.color = Color::FromHex("#FFC94A");
  // The glyph's top is measured upwards from the baseline and its left from the pen, so the quad
  // is built down from the top by the glyph's height.
  const float left = penX + glyph.left, top = baseline + glyph.top, bottom = top - glyph.height;
  item.corners = {
      Vector3{left, bottom, 0}, {left + glyph.width, bottom, 0}, {left + glyph.width, top, 0}, {left, top, 0}};
  DrawPass pass = CanvasPass();
  pass.items = {item};
  const CapturedImage image = Draw(List({pass}));
  int inside = 0, outside = 0;
  for (int y = 0; y < Phone.y; ++y) {
    for (int x = 0; x < Phone.x; ++x) {
      const bool ink = At(image, x, y).Brightness() > 0;
      // The frame is widened by a pixel at the left and bottom because a pixel is named by its
      // lower left corner: one that the frame's edge cuts through starts before that edge.
      const bool inFrame = x >= left - 1 && x <= left + glyph.width && y >= bottom - 1 && y <= top;
      (inFrame ? inside : outside) += ink;
    }
  }
  EXPECT_GT(inside, glyph.width * glyph.height / 4);
  EXPECT_EQ(outside, 0);
  // The left stem of the H is solid ink in the glyph's colour.
  EXPECT_THAT(At(image, int(left + 2), int(bottom + glyph.height / 4)), IsRgb(255, 201, 74));
}

TEST_F(RendererTest, ABoxFacingTheLightIsBrighterThanOneFacingAway) {
  const auto brightness = [](Vector3 lightDirection) {
    DrawPass pass = WorldPass();
    pass.environment.lightDirection = lightDirection;
    pass.environment.ambient = {0.3f, 0.3f, 0.3f, 1};
    pass.items = {Box({0, 0, 10}, {4, 4, 4}, {0.8f, 0.8f, 0.8f, 1})};
    return At(Draw(List({pass})), 80, 120).r;
  };
  // The direction is the way the light travels, so +z shines from the camera onto the face in
  // view. Ambient 0.3 plus full light 1 gives 0.8 * 1.3 * 255 = 265, which is cut to 255; from
  // behind only ambient is left, 0.8 * 0.3 * 255 = 61.
  const int lit = brightness({0, 0, 1}), unlit = brightness({0, 0, -1}), grazing = brightness({1, 0, 0.3f});
  EXPECT_NEAR(lit, 0.8 * 1.3 * 255 > 255 ? 255 : 0.8 * 1.3 * 255, 3);
  EXPECT_NEAR(unlit, 0.8 * 0.3 * 255, 3);
  EXPECT_GT(grazing, unlit);
  EXPECT_LT(grazing, lit);
}

TEST_F(RendererTest, ACasterShadowsTheReceiverBehindIt) {
  DrawPass pass = WorldPass();
  pass.environment.lightDirection = {0, 0, 1};  // straight from the camera: the shadow lies right behind the caster
  pass.environment.ambient = {0.2f, 0.2f, 0.2f, 1};
  pass.environment.shadowStrength = 1;
  DrawItem wall = Box({0, 0, 20}, {8, 12, 1}, {1, 1, 1, 1});
  // Casting and receiving are separate flags on an item: the wall only receives, one box casts,
  // and the other has neither flag.
  wall.receivesShadows = true;
  DrawItem caster = Box({-2, 0, 10}, {2, 2, 2}, Red);
  caster.castsShadows = true;
  DrawItem hidden = Box({2, 0, 10}, {2, 2, 2}, Red);  // casts nothing
  pass.items = {wall, caster, hidden};
  const CapturedImage image = Draw(List({pass}));
  // Green tells the white wall from the red boxes. The boxes end at y -1, which is row (-1 + 6) *
  // 20 = 100, so row 99 already shows the wall.
  const int open = At(image, 80, 200).g, nearCaster = At(image, 20, 99).g, nearHidden = At(image, 140, 99).g;
  EXPECT_GT(open, 240);
  EXPECT_GT(nearHidden, 240);  // just below the box that casts nothing: lit
  EXPECT_GT(open, 200);
  pass.environment.shadowStrength = 0;
  EXPECT_GT(At(Draw(List({pass})), 20, 99).g, 240);
  // The wall behind the caster itself is hidden from view, so shift the light to see the shadow beside it.
  pass.environment.shadowStrength = 1;
  // The light now falls 0.2 down per unit of depth. From the caster at depths 9 to 11 to the
  // wall's front at 19.5 the shadow drops by 1.7 to 2.1, so it covers about y -3.1 to -0.7. Row 70
  // is y -2.5: inside the shadow and clear of the box, which ends at -1.
  pass.environment.lightDirection = {0, -0.2f, 1};
  const CapturedImage shifted = Draw(List({pass}));
  EXPECT_LT(At(shifted, 40, 70).g, 70);    // under the caster: shadow, ambient only
  EXPECT_GT(At(shifted, 120, 70).g, 240);  // under the other box: lit
  (void)nearCaster;
}

TEST_F(RendererTest, EachFogModeTurnsAFarObjectTowardsTheFogColour) {
  struct Case {
    FogMode mode;
    float density;
  };
  for (const Case& c : {Case{FogMode::None, 0}, Case{FogMode::Linear, 0}, Case{FogMode::Exponential, 0.05f},
                        Case{FogMode::ExponentialSquared, 0.05f}}) {
    DrawPass pass = WorldPass();
    pass.environment.fog = c.mode;
    pass.environment.fogColor = {1, 1, 1, 1};
    pass.environment.fogDensity = c.density;
    pass.environment.fogStart = 5;
    pass.environment.fogEnd = 45;
    // Full ambient and no light make the box show its plain colour, so the sprite and the box can
    // be held to the same numbers.
    pass.environment.ambient = {1, 1, 1, 1};
    pass.environment.lightIntensity = 0;
    pass.items = {Sprite(-4, 0, 0, 6, Red, BlendMode::Opaque, 25), Box({2, 3, 25}, {4, 6, 1}, Red),
                  Sprite(-4, -6, 4, 0, Red, BlendMode::Opaque, 1)};
    const CapturedImage image = Draw(List({pass}));
    const Rgb sprite = At(image, 40, 180), mesh = At(image, 120, 180), nearby = At(image, 80, 60);
    // The added 1 keeps the check meaningful without fog: both greens are 0 then, and 0 < 0 would
    // fail.
    EXPECT_LT(nearby.g, sprite.g / 4 + 1) << "near objects take less fog";
    if (c.mode == FogMode::None) {
      EXPECT_THAT(sprite, IsRgb(255, 0, 0));
      EXPECT_THAT(mesh, IsRgb(255, 0, 0));
      continue;
    }
    // At depth 25: linear (45 - 25) / 40 = 0.5 of the colour left, exp(-1.25) = 0.29, exp(-1.5625) = 0.21.
    const double kept = c.mode == FogMode::Linear ? 0.5 : c.mode == FogMode::Exponential ? 0.2865 : 0.2096;
    EXPECT_NEAR(sprite.g, (1 - kept) * 255, 4) << int(c.mode);
    // The box is one unit thick, so its visible front is at depth 24.5, not 25. Linear fog then
    // leaves 0.5125 of the colour and green is 124 instead of 127.5, which the tolerance of 4
    // takes in.
    EXPECT_NEAR(mesh.g, (1 - kept) * 255, 4) << int(c.mode);
    // Red is full in both the object and the fog, so mixing them must not change it.
    EXPECT_EQ(sprite.r, 255);
  }
}

TEST_F(RendererTest, DesaturateOneDrawsGrey) {
  DrawPass pass = CanvasPass();
  DrawItem sprite = Sprite(0, 0, 80, 240, Color::FromHex("#7C6CF2"));
  sprite.desaturate = 1;
  DrawItem box = Box({120, 120, 0}, {40, 40, 0.5f}, Color::FromHex("#FF6B5E"));
  box.desaturate = 1;
  pass.environment.ambient = {1, 1, 1, 1};
  pass.environment.lightIntensity = 0;
  pass.items = {sprite, box};
  const CapturedImage image = Draw(List({pass}));
  for (const Rgb pixel : {At(image, 40, 120), At(image, 120, 120)}) {
    // Black would also pass as grey, so the pixel has to be visibly lit first.
    EXPECT_GT(pixel.r, 30);
    EXPECT_NEAR(pixel.r, pixel.g, 1);
    EXPECT_NEAR(pixel.g, pixel.b, 1);
  }
}

TEST_F(RendererTest, AHalfSizeRenderTextureIsBlittedToTheScreenInEveryForm) {
  // Plain; multisampled with its own 24-bit depth (resolved before it is sampled); mip-mapped and point-filtered.
  RenderTextureDescriptor plain, sampled, mipMapped;
  sampled.antiAliasing = 4;
  sampled.depthBufferBits = 24;
  mipMapped.useMipMap = true;
  mipMapped.filterMode = FilterMode::Point;
  mipMapped.depthBufferBits = 16;
  int target = 0;
  for (const auto& form : {plain, sampled, mipMapped}) {
    DrawPass world = WorldPass(Blue);
    // A new number for each form keeps the three targets apart. The pass that fills the target is
    // listed before the one that samples it under the name "rt:" and that number.
    world.target = ++target;
    world.targetSize = Phone / 2;
    world.targetDescriptor = form;
    world.items = {Sprite(-4, 0, 0, 6, Red, BlendMode::Opaque, 5), Box({2, -3, 10}, {4, 6, 1}, Green)};
    world.environment.ambient = {1, 1, 1, 1};
    world.environment.lightIntensity = 0;
    DrawPass screen = CanvasPass({1, 1, 1, 1});
    // Nothing needs clearing, as the opaque sprite covers the whole screen.
    screen.clear = ClearFlags::Nothing;
    screen.items = {Sprite(0, 0, 160, 240, {1, 1, 1, 1}, BlendMode::Opaque, 0, "rt:" + std::to_string(world.target))};
    const CapturedImage image = Draw(List({world, screen}));
    // Red is in the upper left and green in the lower right, with the blue background in the other
    // two quarters. A flipped or mirrored copy would show blue where red is expected, and the
    // points lie far enough from the edges for filtering not to matter.
    EXPECT_THAT(At(image, 40, 180), IsRgb(255, 0, 0)) << target;
    EXPECT_THAT(At(image, 120, 60), IsRgb(0, 255, 0)) << target;
    EXPECT_THAT(At(image, 120, 180), IsRgb(0, 0, 255)) << target;
    EXPECT_THAT(At(image, 40, 60), IsRgb(0, 0, 255)) << target;
  }
}

TEST_F(RendererTest, TheSkyRunsFromTheHorizonUpAndStaysBehind) {
  DrawPass pass = WorldPass();
  pass.clear = ClearFlags::Sky;
  pass.skyHorizon = {1, 1, 1, 1};
  pass.skyTop = {0, 0, 1, 1};
  // Even at depth 90 the sprite must cover the sky.
  pass.items = {Sprite(-1, -1, 1, 1, Red, BlendMode::Opaque, 90)};
  const CapturedImage image = Draw(List({pass}));
  EXPECT_THAT(At(image, 5, 0), IsRgb(255, 255, 255));
  EXPECT_THAT(At(image, 5, 239), IsRgb(1, 1, 255));
  // The blend runs over the height of the view: halfway up, red and green have fallen to 0.5 * 255
  // = 128, while blue is full in both colours and stays.
  EXPECT_THAT(At(image, 5, 120), IsRgb(128, 128, 255));
  EXPECT_THAT(At(image, 80, 120), IsRgb(255, 0, 0));
}

TEST_F(RendererTest, ScreenshotsAreWrittenOrReportedAsFailed) {
  DrawPass pass = CanvasPass(Color::FromHex("#22B8A6"));
  Renderer().Draw(List({pass}));
  const auto file = Art() / "shot.png";
  EXPECT_TRUE(Renderer().SaveScreenshot(file));
  EXPECT_GT(std::filesystem::file_size(file), 50u);
  // A missing folder is reported with false and is not created on the way.
  EXPECT_FALSE(Renderer().SaveScreenshot(Art() / "no-such-folder" / "shot.png"));
  EXPECT_FALSE(std::filesystem::exists(Art() / "no-such-folder"));
  // On Linux this device opens normally but refuses what is written, which tests a failure after
  // the file was opened. Systems without it skip the check.
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_FALSE(Renderer().SaveScreenshot("/dev/full"));
  }
  Renderer().Present();
}

TEST_F(RendererTest, TheRoomLooksRight) {
  // The art must be in the folder before drawing, since a sprite whose art is missing is left out
  // of the picture.
  WriteRoomArt(Art());
  for (const bool half : {false, true}) {
    Renderer().Draw(RoomScene(Phone, Font(), half));
    MaybeSave(Renderer(), half ? "small-room-half.png" : "small-room.png");
    // Pixels are read before Present: after a buffer swap OpenGL leaves the back buffer's content
    // undefined.
    const CapturedImage image = Renderer().ReadPixels();
    Renderer().Present();
    // Teal wall, darker blue floor, and the right post of the frame shadows the wall beside it.
    const Rgb wall = At(image, 150, 120), floor = At(image, 10, 40), shadow = At(image, 117, 120);
    // Regions are compared with one another by wide margins, not with exact colours, so the same
    // checks serve the full and the half size world.
    EXPECT_GT(wall.g, wall.r + 40) << half;
    EXPECT_LT(floor.Brightness(), wall.Brightness() - 150) << half;
    EXPECT_GT(floor.b, floor.r) << half;
    EXPECT_LT(shadow.Brightness(), wall.Brightness() - 30) << half;
  }
}

// Needs no window, as it only compares the shipped list with the renderer's static one. A program
// or variant added or removed on one side alone fails here.
TEST(ShaderWarmUp, TheGameNamesExactlyTheProgramsAndVariantsTheRendererBuilds) {
  TypeRegistry registry;
  RegisterTypes(registry);
  AssetDatabase assets(registry, TARNWICK_SOURCE_ASSETS);
  EXPECT_EQ(assets.LoadConfig<ShaderVariantCollection>("shaders/ShaderVariants")->shaders, GlRenderer::Programs());
}

TEST_F(RendererTest, TheWarmUpBuildsWhatItHasAndNamesWhatItHasNot) {
  // Recording belongs to the logger as a whole, not to this test, so older messages are cleared
  // first and recording is switched off once the errors are copied.
  Logger::SetRecording(true);
  Logger::ClearRecorded();
  ShaderVariantCollection collection;
  collection.shaders = {{"Quad", {"Alpha", "Glow"}}, {"Water", {"Opaque"}}};
  GlShaderCompiler(Renderer()).WarmUp(collection);
  std::vector<std::string> errors;
  for (const LogMessage& message : Logger::Recorded())
    if (message.type == LogType::Error) errors.push_back(message.text);
  Logger::SetRecording(false);
  // Quad/Alpha exists and gives no message. An unknown variant and an unknown program are reported
  // in the same form, and neither stops the warm-up.
  EXPECT_THAT(errors, ::testing::ElementsAre("the renderer has no shader variant Quad/Glow",
                                             "the renderer has no shader variant Water/Opaque"));
  const CapturedImage image = Draw(List({CanvasPass(Red)}));
  EXPECT_THAT(At(image, 5, 5), IsRgb(255, 0, 0)) << "the warm-up leaves the window's drawing as it was";
}

// Renders the room at phone size, saves it, and prints frames per second. Run by hand:
//   platform_desktop_tests --gtest_also_run_disabled_tests --gtest_filter='*RoomFrameRate*'
TEST(RoomBenchmark, DISABLED_RoomFrameRate) {
  if (!HasDisplay()) GTEST_SKIP() << "no display";
  const glm::ivec2 screen{540, 960};
  const auto art = WriteTestArt();
  WriteRoomArt(art);
  Window window("room", screen);
  FreeTypeFont font(TARNWICK_TEST_FONT);
  GlRenderer renderer(window, font, art);
  // Warming up and drawing one frame of each scene before the clock starts keep their first-time
  // cost out of the measured rate.
  renderer.WarmUp();
  for (const bool half : {false, true}) {
    DrawList list = RoomScene(screen, font, half);
    renderer.Draw(list);
    MaybeSave(renderer, half ? "room-half.png" : "room.png");
    renderer.Present();
    constexpr int frames = 120;
    const auto start = std::chrono::steady_clock::now();
    // The moved caster is found by its position in the list, so a change to the item order in
    // RoomScene needs the index changed here too. Over 120 frames it moves by only 0.119 units.
    for (int frame = 0; frame < frames; ++frame) {
      // Move a caster a little so that every frame redraws the shadow map too, as an animated frame would.
      list.passes[0].items[4].model[3].y = 0.001f * frame;
      renderer.Draw(list);
      renderer.Present();
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("room %dx%d%s: %.1f frames per second\n", screen.x, screen.y, half ? " (world at half size)" : "",
                frames / seconds.count());
  }
}

}  // namespace
}  // namespace Engine::Testing
