// The start-up capture keeps the newest 100 errors and exceptions; the bounded stack behind it.
#include <gtest/gtest.h>

#include "foundation/RegisterTypes.h"
#include "foundation/logging/RoutineHost.h"
#include "foundation/logging/ZelmoraLog.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Zelmora::Utils;

TEST(ExtendedStack, PushAndAddDropFromOppositeEnds) {
  ExtendedStack<std::string> pushed(3), added(3);
  for (auto item : {"a", "b", "c", "d"}) {
    pushed.Push(item);
    added.Add(item);
  }
  // Four items go into room for three. Push places the newest in front and loses the oldest, "a";
  // Add appends at the back and loses the front one, again "a", so the same three remain in
  // reverse order.
  EXPECT_EQ(pushed.ToArray(), (std::vector<std::string>{"d", "c", "b"}));
  EXPECT_EQ(added.ToArray(), (std::vector<std::string>{"b", "c", "d"}));
  pushed.RemoweAll(nullptr);
  EXPECT_EQ(pushed.Count(), 0);
  // On an empty stack Peek gives a default value, whereas Pop throws.
  EXPECT_EQ(pushed.Peek(), "");
  EXPECT_THROW(pushed.Pop(), std::out_of_range);
}

TEST(LogCapture, KeepsTheNewestHundredErrorsAndEveryException) {
  HeadlessDevice device;
  Foundation::RegisterTypes(device.App());
  // The scene source hands back a builder that does nothing, so the application can start without
  // a scene file.
  device.App().SetSceneSource([](const std::string&) { return [](Scene&) {}; });
  device.App().Start("Empty");
  // If errors were captured twice, the hundred places would hold only errors 51 to 100, and the
  // check on the oldest entry would fail.
  ZelmoraLog::SetHandlingEnabled(true);  // twice still captures once
  ASSERT_NE(device.App().PersistentScene().Find(ZelmoraLog::ObjectName), nullptr);
  for (int i = 0; i < 101; ++i) ZelmoraLog::LogError("error " + std::to_string(i));
  // A stored warning would become the newest entry, so the Peek below also shows that warnings are
  // left out.
  ZelmoraLog::LogWarning("a warning");
  auto& messages = ZelmoraLog::CurrentMessages();
  EXPECT_EQ(messages.Count(), 100);
  EXPECT_EQ(messages.Peek().Condition, "error 100");
  EXPECT_EQ(messages.ToArray().back().Condition, "error 1");
  ZelmoraLog::LogException(std::runtime_error("boom"));
  EXPECT_EQ(messages.Peek().Type, LogType::Exception);
  EXPECT_TRUE(messages.Peek().ToColoredString().starts_with("<color=red>[Exception] "));
  EXPECT_NE(RoutineHost::Instance(), nullptr) << "the routine host is made after the first scene";
}

TEST(RoutineHost, UsedBeforeItExistsThrows) {
  HeadlessDevice device;
  EXPECT_THROW(RoutineHostExtension::Run(CompletedTask()), std::logic_error);
}
