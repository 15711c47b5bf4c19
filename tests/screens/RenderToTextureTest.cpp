// The collection preview shots' camera: a copy of the target camera that draws into a picture with a depth buffer,
// made anew in place of the last one.
#include <gtest/gtest.h>

#include "../engine/AssetFolder.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/graphics/Camera.h"
#include "screens/GameTypes.h"
#include "screens/RenderToTexture.h"

namespace {

TEST(RenderToTexture, ThePhotoCameraDrawsIntoADepthPictureAndReplacesTheLastOneAtOnce) {
  Tests::AssetFolder assets;
  Screens::RegisterGameTypes(assets.App());
  assets.Write("Shots.json", R"({"name": "Shots",
    "components": [{"type": "RenderToTexture", "_targetCamera": "Camera", "_textureSize": [128, 64]}],
    "children": [{"name": "Camera", "components": [{"type": "Camera"}]}]})");
  auto& database = Engine::AssetDatabase::Current();
  auto& root = database.Instantiate(*database.LoadTemplate("Shots"));
  auto& shots = *root.GetComponent<RenderToTexture>();

  shots.CreatePhotoCam();
  ASSERT_NE(shots.PhotoCam(), nullptr);
  EXPECT_EQ(shots.PhotoCam()->TargetTexture(), shots.Texture());
  EXPECT_EQ(shots.Texture()->Size(), glm::ivec2(128, 64));
  EXPECT_EQ(shots.Texture()->Descriptor().depthBufferBits, 16);
  auto* first = shots.PhotoCam();

  shots.CreatePhotoCam();
  EXPECT_NE(shots.PhotoCam(), first);
  EXPECT_EQ(root.ChildCount(), 2) << "the target camera and one copy of it, the last one gone already";

  // A camera object that carries the component itself goes at the end of the frame, not under its feet.
  assets.Write("SelfShots.json", R"({"name": "SelfShots",
    "components": [{"type": "RenderToTexture", "_targetCamera": "Camera", "_camObject": ""}],
    "children": [{"name": "Camera", "components": [{"type": "Camera"}]}]})");
  auto& self = database.Instantiate(*database.LoadTemplate("SelfShots"));
  Engine::Ref<Engine::SceneObject> selfRef(&self);
  self.GetComponent<RenderToTexture>()->CreatePhotoCam();
  EXPECT_TRUE(self.IsDestroyed());
  assets.device->Frame();
  EXPECT_FALSE(selfRef);
}

}  // namespace
