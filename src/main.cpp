// tarnwick: the desktop game.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopDevice.h"

namespace {

using namespace Engine;

void AddBox(Scene& scene, const char* name, Vector3 centre, Vector3 size, const char* color) {
  auto& object = scene.CreateObject(name);
  object.GetTransform().SetLocalPosition(centre);
  object.GetTransform().SetLocalScale(size);
  object.AddComponent<MeshRenderer>(MeshShape::Box, Color::FromHex(color));
}

void AddSprite(Scene& scene, const char* name, const char* art, Vector3 at) {
  auto& object = scene.CreateObject(name);
  object.GetTransform().SetLocalPosition(at);
  object.AddComponent<SpriteRenderer>(art);
}

/// A stand-in for the game until it exists: the hotel landing of the first level, lit, with its doors.
void BuildTestRoom(Scene& scene) {
  auto& view = scene.CreateObject("Main Camera");
  auto& camera = view.AddComponent<Camera>();
  camera.SetMain(true);
  camera.SetClear(ClearFlags::SolidColor);
  camera.SetBackgroundColor(Color::FromHex("#23284A"));
  // Size 10 on a 1080 x 1920 screen, keeping that width visible on any other shape.
  camera.SetOrthographicSize(10.0f / 1920 * 1080 / static_cast<float>(Screen::Width()) *
                             static_cast<float>(Screen::Height()));

  auto& sun = scene.CreateObject("Light");
  sun.GetTransform().SetLocalEulerAngles({30, -20, 0});
  auto& light = sun.AddComponent<Light>();
  light.SetIntensity(0.55f);
  light.SetShadowStrength(0.6f);
  auto& settings = RenderSettings::Current();
  settings.ambientColor = {0.62f, 0.62f, 0.66f, 1};

  const float width = 13;
  AddBox(scene, "Wall", {0, 2, 12}, {width, 24, 1}, "#63C7C0");
  AddBox(scene, "Wainscot", {0, -4.4f, 11.3f}, {width, 1.7f, 0.4f}, "#3FA39C");
  AddBox(scene, "Rail", {0, -3.5f, 11.1f}, {width, 0.14f, 0.5f}, "#DDF5F1");
  AddBox(scene, "Floor", {0, -9.25f, 10}, {width, 8, 4}, "#2F5C72");
  AddBox(scene, "Cabin", {0, 0, 11.6f}, {4, 7, 0.2f}, "#F3E4C8");
  AddBox(scene, "FrameLeft", {-2.2f, -0.05f, 11.1f}, {0.4f, 7.3f, 0.6f}, "#E3A93C");
  AddBox(scene, "FrameRight", {2.2f, -0.05f, 11.1f}, {0.4f, 7.3f, 0.6f}, "#E3A93C");
  AddBox(scene, "FrameTop", {0, 3.7f, 11.1f}, {4.8f, 0.4f, 0.6f}, "#E3A93C");
  const auto assets = Application::Current().Settings().assetFolder;
  if (std::filesystem::exists(assets / "art/room/door-leaf-left.svg")) {
    AddSprite(scene, "DoorLeft", "art/room/door-leaf-left.svg", {-1, 0, 11.45f});
    AddSprite(scene, "DoorRight", "art/room/door-leaf-right.svg", {1, 0, 11.45f});
  } else {
    AddBox(scene, "DoorLeft", {-1, 0, 11.45f}, {1.98f, 7, 0.1f}, "#D5DEEA");
    AddBox(scene, "DoorRight", {1, 0, 11.45f}, {1.98f, 7, 0.1f}, "#D5DEEA");
  }
  if (std::filesystem::exists(assets / "art/room/sconce-lamp.svg"))
    for (const float x : {-3.6f, 3.6f}) AddSprite(scene, "Lamp", "art/room/sconce-lamp.svg", {x, 4.2f, 11.35f});
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = Engine::CommandLine::Parse(argc, argv);
  if (auto* exit = std::get_if<Engine::CommandLine::Exit>(&parsed)) {
    std::fprintf(exit->exitCode == 0 ? stdout : stderr, "%s\n", exit->message.c_str());
    return exit->exitCode;
  }
  try {
    Engine::DesktopDevice device(std::get<Engine::CommandLine>(parsed));
    auto& app = device.App();
    app.SetSceneSource([](const std::string&) { return BuildTestRoom; });
    app.Start("Room");
    device.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tarnwick: %s\n", error.what());
    return 1;
  }
  return 0;
}
