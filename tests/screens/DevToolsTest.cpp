// The developer's screenshot component and the collection's preview shots on the headless device: Space pauses and
// resumes the game, Return names a capture after its counter, and the shots walk the collection one item at a time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../engine/LogRecording.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Screen.h"
#include "engine/input/RawInput.h"
#include "platform/headless/HeadlessDevice.h"
#include "screens/RegisterDevToolsTypes.h"
#include "screens/RenderToTexture.h"
#include "screens/Screenshot.h"

namespace Tests {
namespace {

/// A device whose asset folder holds one template, "Shots": a preview-shot component over a collection of three.
struct DevTools : LogRecording {
  // Static, because it runs in the constructor's initializer list before the device exists; the
  // template is on disk by the time the device receives its settings. The process id keeps test
  // processes that run side by side out of each other's folder.
  static Engine::ApplicationSettings Settings() {
    const auto folder = std::filesystem::temp_directory_path() / ("tarnwick-devtools-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement.
    std::ofstream(folder / "Shots.json") << R"({"name": "Shots", "children": [
      {"name": "Camera", "components": [{"type": "RenderToTexture", "_collection": "Items"}]},
      {"name": "Items", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]})";
    Engine::ApplicationSettings settings;
    settings.debugBuild = true;
    settings.assetFolder = folder;
    return settings;
  }
  // The registry belongs to the device's app, so the types can only be registered once the device
  // is built; a test must load "Shots" after this.
  DevTools() : device(Settings()) {
    auto& registry = device.App().Static<Engine::TypeRegistry>();
    Engine::RegisterTypes(registry);
    Screens::RegisterDevToolsTypes(registry);
  }
  // The destructor's body runs before the members are destroyed, so the app can still be asked for
  // its folder.
  ~DevTools() { std::filesystem::remove_all(device.App().Settings().assetFolder); }
  void Key(Engine::Key key) {
    // Down and up go into the same frame, so one call is a whole keystroke and leaves no key held
    // for the next. The assignment replaces whatever the queue still held.
    device.App().Static<Engine::RawInputQueue>().keys = {{key, true}, {key, false}};
    device.Frame();
  }

  Engine::HeadlessDevice device;
};

TEST(Screenshot, SpacePausesAndResumesAndReturnCapturesFromCounterTwo) {
  DevTools tools;
  auto& shooter = tools.device.App().CreateObject("Shooter").AddComponent<Screenshot>();
  tools.device.Frame();
  auto& time = tools.device.App().GetTime();
  tools.Key(Engine::Key::Space);
  EXPECT_TRUE(shooter.paused);
  double before = time.GameTime();
  tools.device.Frames(3);
  // Exact equality is meant: a paused clock must not move at all over the three frames, not even
  // by a rounding error.
  EXPECT_EQ(time.GameTime(), before) << "the game's time goes on while paused";
  tools.Key(Engine::Key::Space);
  EXPECT_FALSE(shooter.paused);
  before = time.GameTime();
  tools.device.Frames(3);
  EXPECT_GT(time.GameTime(), before) << "the game's time did not start again";

  tools.Key(Engine::Key::Return);
  tools.Key(Engine::Key::Return);
  tools.device.Frame();
  // The headless device has no picture to write, so each capture reports its file as not saved.
  const auto size = std::to_string(Engine::Screen::Width()) + "x" + std::to_string(Engine::Screen::Height()) + "_";
  // The first Return uses number 2 and the second 3, each exactly once. The prefix ends after the
  // picture's size, so the rest of the message is free to vary.
  EXPECT_EQ(LogRecording::CountStartingWith("Screenshot Screen2_" + size), 1);
  EXPECT_EQ(LogRecording::CountStartingWith("Screenshot Screen3_" + size), 1);
  EXPECT_EQ(LogRecording::CountStartingWith("Screenshot Screen1_"), 0);
}

TEST(RenderToTexture, ShotsShowTheItemsOneAtATimeBetweenTheirTwoLines) {
  DevTools tools;
  auto& shots = Engine::AssetDatabase::Current().Instantiate(*Engine::AssetDatabase::Current().LoadTemplate("Shots"));
  auto& items = *shots.Find("Items");
  tools.device.Frame();
  // Forget lets the shots run on by themselves over the frames played below; the starting line is
  // expected at once, before any frame.
  shots.Find("Camera")->GetComponent<RenderToTexture>()->TakeCollectionShots().Forget();
  EXPECT_EQ(LogRecording::CountStartingWith("[RenderToTexture]: Starting to take shots of collection items."), 1);
  std::vector<std::string> shown;
  // Looks at the items before each frame, 20 times at most, which must be enough for all three
  // shots and the closing line.
  for (int frame = 0; frame < 20; ++frame) {
    int active = 0;
    for (auto& child : items.Children())
      if (child->ActiveSelf()) {
        ++active;
        // A name is added only when it differs from the last one, so an item that stays up for
        // several frames counts once, while A, B, A would be recorded as three entries and fail.
        if (shown.empty() || shown.back() != child->Name()) shown.push_back(child->Name());
      }
    // None may be active, as before the first shot or between two; only a second active item is
    // wrong.
    ASSERT_LE(active, 1) << "two items in one shot";
    tools.device.Frame();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "C"}));
  for (auto& child : items.Children()) EXPECT_FALSE(child->ActiveSelf()) << child->Name();
  EXPECT_EQ(LogRecording::CountStartingWith("[RenderToTexture]: All collection items were shot."), 1);

  // Added from code and not from the template, so it has no collection to walk.
  auto& bare = tools.device.App().CreateObject("Bare").AddComponent<RenderToTexture>();
  // Drops the two "[RenderToTexture]" lines of the run above, which would spoil the count of 0
  // below.
  LogRecording::ClearRecorded();
  bare.TakeCollectionShots().Forget();
  tools.device.Frame();
  EXPECT_EQ(LogRecording::CountStartingWith("Collection object not set."), 1);
  EXPECT_EQ(LogRecording::CountStartingWith("[RenderToTexture]"), 0);
}

}  // namespace
}  // namespace Tests
