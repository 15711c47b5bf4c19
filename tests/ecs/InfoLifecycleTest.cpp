// Late-frame ticks, a provider placed by hand, and what an info system hears across its own and its infos' enables.
#include <gtest/gtest.h>

#include "../engine/LogRecording.h"
#include "ecs/infos/BaseInfoSystem.h"
#include "engine/async/Wait.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Kestrine::Common;
using namespace Kestrine::Common::InfoSystems;

namespace Tests {

/// An info whose enable takes `wait` seconds of game time.
struct CNote final : BaseInfo<CNote> {
  // Add sets it to the object's name, which lets the lines in `heard` tell one note from another.
  std::string text;
  double wait = 0;
  Task<> OnInfoEnable() override {
    if (wait > 0) co_await Delay(wait);
  }
};

/// Hears of notes and counts its ticks; its set-up takes `wait` seconds of game time.
struct NoteListener : BaseSystem<CNote> {
  std::vector<std::string> heard;
  double wait = 0;
  int frames = 0, lateFrames = 0;
  Task<> OnSystemEnable() override {
    if (wait > 0) co_await Delay(wait);
  }
  void OnInfoRegistered(CNote& note) override { heard.push_back("registered " + note.text); }
  void OnInfoRemoved(CNote& note) override { heard.push_back("removed " + note.text); }
  void OnUpdate(float, InfoList<CNote>&) override { ++frames; }
  void OnLateUpdate() override { ++lateFrames; }
};
// Both classes inherit the same two tick overrides and differ only in their marker interface, so a
// counter that stays at 0 shows that the marker, not the override, decides which ticks arrive.
struct BSLateNotes final : NoteListener, ISystemWithLateUpdate {};
struct BSFrameNotes final : NoteListener, ISystemWithUpdate {};

struct InfoLifecycleTest : ::testing::Test, LogRecording {
  HeadlessDevice device;
  /// Made on an inactive object, so that its wait is set before its enable.
  template <class T>
  T& Add(const std::string& name, double wait) {
    auto& object = device.App().CreateObject(name);
    object.SetActive(false);
    auto& added = object.template AddComponent<T>();
    added.wait = wait;
    // Notes have a text and the listeners have none; the check lets one helper make both.
    if constexpr (requires { added.text; }) added.text = name;
    object.SetActive(true);
    return added;
  }
};

TEST_F(InfoLifecycleTest, OnlyASystemMarkedForLateFramesGetsThemOncePerFrameOnceInitialised) {
  auto& late = Add<BSLateNotes>("Late", 0.5);
  auto& frames = Add<BSFrameNotes>("Frames", 0);
  device.Play(0.4);
  EXPECT_EQ(late.lateFrames, 0) << "not before its set-up is done";
  device.Play(0.2);
  // How many late frames fit after the set-up depends on the frame length, so this count is only
  // bounded from below. The three single frames that follow are then compared exactly.
  int ticks = late.lateFrames;
  EXPECT_GE(ticks, 1);
  device.Frames(3);
  EXPECT_EQ(late.lateFrames, ticks + 3);
  EXPECT_EQ(late.frames, 0);
  EXPECT_GT(frames.frames, 0);
  EXPECT_EQ(frames.lateFrames, 0);
}

TEST_F(InfoLifecycleTest, AProviderPlacedByHandIsAdoptedWithAnError) {
  // The provider is placed before the system is made, so the system finds one already there when
  // it needs its ticks.
  auto& placed = device.App().CreateObject("Hand-made").AddComponent<UpdateProvider>();
  auto& system = Add<BSFrameNotes>("Frames", 0);
  EXPECT_EQ(&UpdateProvider::Instance(), &placed);
  EXPECT_EQ(Errors(), std::vector<std::string>{"Dont create UpdateProvider manually"});
  EXPECT_EQ(&placed.Owner().GetScene(), &device.App().PersistentScene()) << "it is kept across scene loads";
  EXPECT_EQ(device.App().PersistentScene().Find("UpdateProvider"), nullptr) << "no second provider is made";
  device.Frames(2);
  EXPECT_EQ(system.frames, 2) << "it ticks the systems";
}

TEST_F(InfoLifecycleTest, ASystemEnabledAgainReportsEveryInfoAgainButNoRemovalWhileItEnables) {
  Add<CNote>("kept", 0);
  auto& gone = Add<CNote>("gone", 0);
  // The set-up takes 1 second, so both notes are registered well before the system can hear of
  // them. They are held back and arrive in the order they were added.
  auto& system = Add<BSFrameNotes>("Notes", 1);
  device.Play(1.1);
  EXPECT_EQ(system.heard, (std::vector<std::string>{"registered kept", "registered gone"}));
  system.heard.clear();
  system.SetEnabled(false);
  system.SetEnabled(true);
  // The second enable is still in its 1 second wait here. The note leaves the registry in that
  // time, so the set-up ends with only "kept" to report, and the system gets neither a
  // registration nor a removal for "gone".
  gone.SetEnabled(false);
  EXPECT_TRUE(system.heard.empty()) << "a removal while it enables is not reported";
  device.Play(1.1);
  EXPECT_EQ(system.heard, std::vector<std::string>{"registered kept"});
}

TEST_F(InfoLifecycleTest, AnInfoDisabledBeforeItsEnableCompletesLeavesNoTrace) {
  auto& system = Add<BSFrameNotes>("Notes", 0);
  // Listening to the registry itself as well as to the system shows that the unfinished info was
  // never entered, and not merely that the system was not told.
  auto* infos = SystemImplementation::Infos::Instance();
  int added = 0, removed = 0;
  auto onAdded = infos->NewInfoAdded.Subscribe([&] { ++added; });
  auto onRemoved = infos->InfoRemoved.Subscribe([&] { ++removed; });
  auto& note = Add<CNote>("slow", 1);
  device.Play(0.5);
  note.SetEnabled(false);
  // The enable would have completed at 1 second. Disabled at 0.5 and played on to 1.5, the note is
  // past that moment, so a wait that still registered it would show in the counts.
  device.Play(1);
  EXPECT_EQ(added, 0);
  EXPECT_EQ(removed, 0);
  EXPECT_TRUE(system.heard.empty());
  EXPECT_TRUE(CNote::GetAllInfos()->empty());
  EXPECT_TRUE(Errors().empty());
  note.SetEnabled(true);
  device.Play(1.1);
  EXPECT_EQ(system.heard, std::vector<std::string>{"registered slow"}) << "a later enable registers it";
  // The two handlers refer to local counters, while the device belongs to the fixture and outlives
  // this function. They are ended here so that nothing calls them during the teardown.
  onAdded.Dispose();
  onRemoved.Dispose();
}

}  // namespace Tests
