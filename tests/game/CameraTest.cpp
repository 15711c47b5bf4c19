// The camera manager: the fit of the orthographic size to the screen, and a manager without its camera.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "game/camera/MCamera.h"

using Zelmora::Tarnwick::AppManagers::MCamera;

namespace Tests {

TEST(Camera, TheFitKeepsTheWidthOfThePortraitReference) {
  // The editor's size 10 is for 1080 x 1920; the visible width stays on any screen.
  struct Case {
    glm::ivec2 screen;
    float size;
  };
  for (auto [screen, size] : {Case{{1080, 2340}, 12.1875f}, Case{{1080, 1920}, 10}, Case{{720, 1280}, 10},
                              Case{{1080, 2160}, 11.25f}, Case{{1536, 2048}, 7.5f}}) {
    GameFixture game;
    Engine::Screen::Set(screen, 420, {});
    game.Place("CameraManager", 2);
    auto& camera = game.Get<MCamera>();
    EXPECT_FLOAT_EQ(camera.MainCamera()->OrthographicSize(), size) << screen.x << " x " << screen.y;
    EXPECT_EQ(&camera.CamT(), &camera.MainCamera()->GetTransform());
    EXPECT_EQ(game.CountProblems(), 0);
  }
}

TEST(Camera, AManagerWithoutItsCameraSaysSoAndNeverRegisters) {
  GameFixture game;
  game.Place("CameraManagerWithoutCamera", 2);
  EXPECT_EQ(game.CountLogs("[CameraManager]: Main camera is not stated", Engine::LogType::Error), 1);
  EXPECT_EQ(Kestrine::Common::ManagersCore::Managers::Resolve<MCamera>(), nullptr);
}

}  // namespace Tests
