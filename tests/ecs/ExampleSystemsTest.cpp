// The example entity systems: the entity with all three example components moves from the first system to the
// second when its third component is disabled.
#include <gtest/gtest.h>

#include "../engine/LogRecording.h"
#include "examples/ecs/ExampleSystemClasses.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Skarnel::Examples::Components;
using namespace Skarnel::Examples::Systems;

namespace Tests {

// Two systems on one object log what they gain and lose, and the test reads those lines back to
// follow the box from one to the other. The box's command gives a second proof: the counter goes
// to 1 while the first system holds the box and back to 0 once the second does. The game has to
// play past the second system's set-up before the first check.
TEST(ExampleSystems, DisablingTheThirdComponentMovesTheEntityFromTheFirstSystemToTheSecond) {
  HeadlessDevice device;
  LogRecording log;
  AddSystemClasses();
  auto& systems = device.App().CreateObject("Systems");
  systems.AddComponent<ESExampleOnEntitySystem1>();
  systems.AddComponent<ESExampleOnEntitySystem2>();
  auto& box = device.App().CreateObject("Box");
  auto& command = box.AddComponent<CExampleComponent1>().ExampleRC;
  auto& counter = box.AddComponent<CExampleComponent2>();
  auto& third = box.AddComponent<CExampleComponent3>();
  device.Play(2.1);  // the second system's set-up takes two seconds
  ASSERT_TRUE(systems.GetComponent<ESExampleOnEntitySystem2>()->Initialized.Value());
  auto registrations = [] {
    std::vector<std::string> lines;
    // The ending also matches "was unregistered", so joins and leaves are both collected, in the
    // order they were logged.
    for (auto& line : LogRecording::Lines(LogType::Log))
      if (line.ends_with("registered")) lines.push_back(line);
    return lines;
  };
  EXPECT_EQ(registrations(), std::vector<std::string>{"[ESExampleOnEntitySystem1]: Box was registered"});
  command.Execute();
  EXPECT_EQ(counter.ExampleIntProperty, 1);

  // Drops the first registration, so that the lines read from here on belong to the move alone.
  log.ClearRecorded();
  third.Disable();
  EXPECT_TRUE(registrations().empty()) << "nothing moves before the entity's late frame";
  device.Frame();
  EXPECT_EQ(registrations(), (std::vector<std::string>{"[ESExampleOnEntitySystem1]: Box was unregistered",
                                                       "[ESExampleOnEntitySystem2]: Box was registered"}));
  command.Execute();
  EXPECT_EQ(counter.ExampleIntProperty, 0) << "only the second system hears the command now";
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace Tests
