/*
 * Checks camera conversions and the draw lists that a headless device builds, without looking at
 * real pixels. The fixture starts an empty scene with one orthographic camera; tests add objects,
 * run a frame through Frame() and read the passes and items of the list it returns. Changes made
 * to the scene after that call show up in the next frame's list.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawListBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/graphics/SpriteRenderer.h"
#include "platform/headless/HeadlessDevice.h"

namespace Engine {
namespace {

struct World : ::testing::Test {
  HeadlessDevice device;
  Scene* scene = nullptr;
  Camera* camera = nullptr;

  // The scene source hands back a loader that does nothing, so "Room" holds just what a test
  // creates. Start has to come before ActiveScene. The orthographic size is half the visible
  // height: 1920 / (2 * 10) = 96 pixels a unit.
  void SetUp() override {
    device.App().SetSceneSource([](const std::string&) { return [](Scene&) {}; });
    device.App().Start("Room");
    scene = &device.App().ActiveScene();
    camera = &scene->CreateObject("Camera").AddComponent<Camera>();
    camera->SetOrthographicSize(10);
  }
  // With a parent, `at` is relative to that parent, because it sets the local position.
  SpriteRenderer& Sprite(const char* name, Vector3 at, SceneObject* parent = nullptr) {
    auto& object = parent ? parent->CreateChild(name) : scene->CreateObject(name);
    object.GetTransform().SetLocalPosition(at);
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSize({1, 1});
    return sprite;
  }
  // Returns a reference, not a copy, so finish reading one list before running the next frame.
  const DrawList& Frame() {
    device.Frame();
    return device.App().Static<DrawListBuilder>().Last();
  }
  static std::vector<std::string> Sources(const DrawPass& pass) {
    std::vector<std::string> sources;
    for (auto& item : pass.items) sources.push_back(item.source);
    return sources;
  }
};

TEST_F(World, ScreenAndWorldPointsConvertBothWays) {
  // Size 10 on 1080 x 1920: 96 pixels a unit, the origin in the middle of the screen.
  const Vector3 world = camera->ScreenToWorldPoint({540 + 96 * 2, 960 - 96 * 3, 5});
  EXPECT_NEAR(world.x, 2, 1e-4);
  EXPECT_NEAR(world.y, -3, 1e-4);
  EXPECT_NEAR(world.z, 5, 1e-4);
  const Vector3 back = camera->WorldToScreenPoint({3.7f, 0, 12});
  EXPECT_NEAR(back.x, 540 + 3.7f * 96, 1e-2);
  EXPECT_NEAR(back.y, 960, 1e-2);
  EXPECT_NEAR(back.z, 12, 1e-4);
  // Drawing into a half-size texture changes nothing for touches.
  camera->SetTargetTexture(RenderTexture::Create({540, 960}));
  // The left edge lies 540 pixels from the middle, and -540 / 96 = -5.625.
  EXPECT_NEAR(camera->ScreenToWorldPoint({0, 0, 0}).x, -5.625f, 1e-4);
  const Ray ray = camera->ScreenPointToRay({540, 960});
  EXPECT_NEAR(ray.direction.z, 1, 1e-6);
}

TEST_F(World, TheCullingMaskChoosesLayersAndBlendedItemsGoBackToFront) {
  // Far (z 12) is drawn before Near (z 11). Front is the farthest at z 13, yet comes last because
  // its sorting order 1 outranks depth.
  auto& far = Sprite("Far", {0, 0, 12});
  Sprite("Near", {0, 0, 11});
  auto& front = Sprite("Front", {0, 0, 13});
  front.SetSortingOrder(1);
  Sprite("Hidden", {0, 0, 11}).Owner().SetLayer(5);
  auto& wall = scene->CreateObject("Wall");
  wall.AddComponent<MeshRenderer>(MeshShape::Box, Color::FromHex("#63C7C0"));
  // Every bit but 5 stays set, which drops the sprite on layer 5.
  camera->SetCullingMask(~(1u << 5));
  const auto& list = Frame();
  ASSERT_EQ(list.passes.size(), 1u);
  EXPECT_EQ(Sources(list.passes[0]), (std::vector<std::string>{"Wall", "Far", "Near", "Front"}));
  EXPECT_EQ(list.passes[0].items[0].blend, BlendMode::Opaque);
  EXPECT_EQ(list.passes[0].items[1].blend, BlendMode::Alpha);
  far.SetEnabled(false);
  EXPECT_EQ(Frame().passes[0].items.size(), 3u);
}

TEST_F(World, FadingAnObjectFadesItsChildren) {
  auto& parent = Sprite("Diagram", {0, 0, 10});
  auto& child = Sprite("Zone", {0, 0, 9}, &parent.Owner());
  child.SetAlpha(0.5f);
  auto& grandchild = Sprite("Mark", {0, 0, 8}, &child.Owner());
  grandchild.SetAlpha(0.8f);
  child.Owner().CreateChild("Box").AddComponent<MeshRenderer>(MeshShape::Box);
  parent.SetAlpha(0.5f);
  const auto& items = Frame().passes[0].items;
  std::map<std::string, DrawItem> by;
  // Keyed by the path of object names, so the checks do not depend on draw order.
  for (auto& item : items) by[item.source] = item;
  EXPECT_FLOAT_EQ(by["Diagram"].color.a, 0.5f);
  EXPECT_FLOAT_EQ(by["Diagram/Zone"].color.a, 0.25f);
  // Alpha multiplies down the parent chain: 0.5 * 0.5 * 0.8 = 0.2.
  EXPECT_FLOAT_EQ(by["Diagram/Zone/Mark"].color.a, 0.5f * 0.5f * 0.8f);
  EXPECT_FLOAT_EQ(by["Diagram/Zone/Box"].color.a, 0.25f);
  EXPECT_EQ(by["Diagram/Zone/Box"].blend, BlendMode::Alpha);  // a see-through mesh is blended
}

TEST_F(World, HalfResolutionDrawsIntoATextureThatAnotherCameraCopiesToTheScreen) {
  auto texture = RenderTexture::Create(Screen::Size() / 2);
  camera->SetTargetTexture(texture);
  // Mask 0 leaves this camera no scene objects, so the blit is its single item. Depth 1 places its
  // pass after the one that fills the texture; the other way round it would copy a texture not yet
  // drawn this frame.
  auto& effects = scene->CreateObject("Effects").AddComponent<Camera>();
  effects.SetDepth(1);
  effects.SetCullingMask(0);
  effects.SetClear(ClearFlags::Nothing);
  effects.SetBlitSource(texture);
  Sprite("Door", {0, 0, 11});
  const auto& list = Frame();
  ASSERT_EQ(list.passes.size(), 2u);
  EXPECT_EQ(list.passes[0].target, texture->Id());
  EXPECT_EQ(list.passes[0].targetSize, glm::ivec2(540, 960));
  EXPECT_EQ(Sources(list.passes[0]), std::vector<std::string>{"Door"});
  ASSERT_EQ(list.passes[1].items.size(), 1u);
  EXPECT_EQ(list.passes[1].target, 0);
  EXPECT_EQ(list.passes[1].items[0].texture, "rt:" + std::to_string(texture->Id()));
  // Corner 2 lies opposite the origin, so the copy covers all 1080 x 1920 pixels although its
  // source is half that size.
  EXPECT_EQ(list.passes[1].items[0].corners[2], Vector3(1080, 1920, 0));
}

TEST_F(World, SpritesTakeTheirArtsSizeAndAreRasterisedForTheScreen) {
  auto& object = scene->CreateObject("Door");
  object.GetTransform().SetLocalScale({0.5f, 1, 1});
  auto& door = object.AddComponent<SpriteRenderer>(ArtReference{"art/room/door-leaf-left.svg"});
  door.SetFlipX(true);
  const auto& item = Frame().passes[0].items.at(0);
  // 192 / 96 = 2 and 672 / 96 = 7. Size() leaves out the object's scale; the drawn corners include
  // it, so the width below is 2 * 0.5 = 1.
  EXPECT_EQ(door.Size(), Vector2(2, 7));  // 192 x 672 design pixels
  EXPECT_NEAR(item.corners[1].x - item.corners[0].x, 1, 1e-5);
  // 96 x 672 screen pixels, rounded up to a bucket: at least that, and less than 10 % more.
  EXPECT_GE(item.textureSize.y, 672);
  EXPECT_LT(item.textureSize.y, 740);
  // The flip swaps the horizontal texture coordinates and leaves the corners in their usual order.
  EXPECT_EQ(item.uv, Vector4(1, 0, 0, 1));
}

TEST_F(World, SizesPastWhatAnIntHoldsAreLimitedBeforeTheyBecomePixels) {
  auto& object = scene->CreateObject("Door");
  object.GetTransform().SetLocalScale({1e9f, 1e9f, 1});
  object.AddComponent<SpriteRenderer>(ArtReference{"art/room/door-leaf-left.svg"});
  // The height would be 7 * 96 * 1e9, about 6.7e11 pixels. Converting a float that large to int is
  // undefined in C++, so the limit has to apply while the value is still a float.
  EXPECT_EQ(Frame().passes[0].items.at(0).textureSize, glm::ivec2(4096, 4096))
      << "the largest texture a sprite asks for";
  camera->SetViewport({0, 0, 1e9f, 1e9f});
  EXPECT_EQ(camera->PixelSize(), glm::ivec2(1 << 30, 1 << 30));
}

TEST_F(World, AScreenCaptureWithoutAPictureReportsFailure) {
  // Starts empty, so comparing with false also proves that the callback ran.
  std::optional<bool> written;
  ScreenCapture::CaptureToFile(device.DataFolder() / "shot.png", [&](bool ok) { written = ok; });
  Frame();
  EXPECT_EQ(written, false);
}

}  // namespace
}  // namespace Engine
