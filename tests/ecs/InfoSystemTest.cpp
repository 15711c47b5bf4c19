// Infos reach the systems of their exact key, parked until the system is initialised; ticks carry live lists.
#include <gtest/gtest.h>

#include <functional>

#include "../engine/LogRecording.h"
#include "ecs/infos/BaseInfoSystem.h"
#include "ecs/infos/InfoSystemClasses.h"
#include "engine/async/Wait.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Kestrine::Common::InfoSystems;

namespace Tests {

// Infos register under the class given to BaseInfo, and systems naming that class hear of them and
// may receive a live list every frame. The tests make infos and systems in differing orders, let
// game time pass and compare the logs and counters that the systems keep. Several systems act on
// an info from inside the callback that reports it, so the registry and its lists have to stay
// correct while they are being walked.
struct CScheme : BaseInfo<CScheme> {
  int id = 0;
};
// It inherits BaseInfo<CScheme> and names no key of its own, so it reaches the systems that ask
// for CScheme.
struct CImageScheme final : CScheme {};
struct CLight final : BaseInfo<CLight> {};

struct BSBoth final : BaseSystem<CScheme, CLight>, ISystemWithUpdate {
  std::vector<std::string> log;
  double wait = 0;
  int ticks = 0;
  // Holds the list size seen at the latest tick, so it lags behind the registry until the next
  // frame.
  std::size_t lastSchemes = 0;
  Task<> OnSystemEnable() override {
    if (wait > 0) co_await Delay(wait);
  }
  void OnInfoRegistered(CScheme& info) override { log.push_back("scheme " + std::to_string(info.id)); }
  void OnInfoRemoved(CScheme& info) override { log.push_back("removed " + std::to_string(info.id)); }
  void OnInfoRegistered(CLight&) override { log.push_back("light"); }
  void OnUpdate(float, InfoList<CScheme>& schemes, InfoList<CLight>&) override {
    ++ticks;
    lastSchemes = schemes.size();
  }
};

struct BSDeclaresFrame final : BaseSystem<CLight> {
  void EveryFrame() override {}
  void EveryLateFrame() override {}
};

struct InfoTest : ::testing::Test {
  HeadlessDevice device;
  template <class T>
  T& Add(const std::string& name) {
    return device.App().CreateObject(name).template AddComponent<T>();
  }
  CScheme& Scheme(int id) {
    auto& info = device.App().CreateObject("S").AddComponent<CScheme>();
    // The id is set only after AddComponent has returned. A system that is already initialised
    // hears of the info inside that call and still sees id 0.
    info.id = id;
    return info;
  }
};

TEST_F(InfoTest, InfosWaitForTheInitialisationAndArriveInRegistrationOrder) {
  for (int id = 1; id <= 3; ++id) Scheme(id).id = id;
  auto& object = device.App().CreateObject("Systems");
  object.SetActive(false);
  auto& system = object.AddComponent<BSBoth>();
  system.wait = 1;
  object.SetActive(true);
  // Half of the 1 second set-up has passed, so the three schemes are still parked; the next 0.6
  // seconds take the system past its end.
  device.Play(0.5);
  EXPECT_TRUE(system.log.empty());
  device.Play(0.6);
  EXPECT_EQ(system.log, (std::vector<std::string>{"scheme 1", "scheme 2", "scheme 3"}));
  Add<CLight>("L");
  // This one line gives two entries: "scheme 0", reported before the id is set, and "removed 4",
  // reported when the object is deactivated afterwards.
  Scheme(4).Owner().SetActive(false);
  EXPECT_EQ(system.log,
            (std::vector<std::string>{"scheme 1", "scheme 2", "scheme 3", "light", "scheme 0", "removed 4"}))
      << "an info registered while initialised is reported at once";
}

TEST_F(InfoTest, ADerivedInfoRegistersUnderItsBaseKeyAndTicksCarryLiveLists) {
  auto& system = Add<BSBoth>("Systems");
  device.Frame();
  EXPECT_EQ(system.lastSchemes, 0u) << "an empty list before any info";
  Add<CImageScheme>("Image");
  EXPECT_EQ(system.log, (std::vector<std::string>{"scheme 0"}));
  device.Frame();
  EXPECT_EQ(system.lastSchemes, 1u);
  int ticks = system.ticks;
  device.Frame();
  EXPECT_EQ(system.ticks, ticks + 1) << "one tick a frame";
}

TEST_F(InfoTest, ASystemDeclaringItsFrameHookIsReportedButNotForTheLateFrame) {
  LogRecording log;
  InfoSystemClasses::Add<BSDeclaresFrame>();
  Add<BSDeclaresFrame>("Systems");
  // The prefix ends before a method name could appear, so a line for either hook would be counted.
  // The count of 1 therefore means that just one of the two declared hooks was reported.
  EXPECT_EQ(log.CountStartingWith("[BaseSystem]: Prohibited method declared! BaseSystem = Tests.BSDeclaresFrame"), 1);
}

struct CLamp final : BaseInfo<CLamp> {
  double wait = 0;
  // With 1 for each lamp, a listener's sum is also the number of lamps in its list.
  int brightness = 1;
  Task<> OnInfoEnable() override {
    if (wait > 0) co_await Delay(wait);
  }
};

/// Does something to each lamp it is told of, and reads every lamp of its list each frame.
struct BSLampKiller final : BaseSystem<CLamp>, ISystemWithUpdate {
  // Must be set before the first lamp is reported, since calling an empty std::function throws.
  std::function<void(CLamp&)> onRegistered;
  int removals = 0;
  int brightness = 0;
  void OnInfoRegistered(CLamp& lamp) override { onRegistered(lamp); }
  void OnInfoRemoved(CLamp&) override { ++removals; }
  void OnUpdate(float, InfoList<CLamp>& lamps) override {
    brightness = 0;
    // Follows every pointer in the list, so a lamp that was destroyed but left in the list would
    // be read here and not pass unnoticed.
    for (auto* lamp : lamps) brightness += lamp->brightness;
  }
};

TEST_F(InfoTest, AnInfoDisabledOrDestroyedWhileItIsReportedLeavesTheRegistry) {
  struct Case {
    const char* what;
    double wait;
    std::function<void(CLamp&)> action;
  };
  auto destroyObject = [](CLamp& lamp) { lamp.Owner().Destroy(); };
  auto disable = [](CLamp& lamp) { lamp.SetEnabled(false); };
  auto destroyInfo = [](CLamp& lamp) { lamp.Owner().DestroyComponent(lamp); };
  // The action runs inside the registration callback in each case. The last one has a slow enable,
  // so its report comes from the end of the wait and not from within SetActive.
  for (auto& [what, wait, action] :
       {Case{"object destroyed", 0, destroyObject}, Case{"disabled", 0, disable},
        Case{"info destroyed", 0, destroyInfo}, Case{"destroyed after a slow enable", 0.5, destroyObject}}) {
    SCOPED_TRACE(what);
    // Each round gets a new system, so `removals` starts at 0 and the expected 1 belongs to this
    // lamp alone.
    auto& system = Add<BSLampKiller>("Systems");
    system.onRegistered = action;
    auto& object = device.App().CreateObject("Lamp");
    // The reference turns false once the object is destroyed. Two of the actions leave the object
    // alive, and the check at the end of the round destroys it only then.
    Ref<SceneObject> lampObject(object);
    object.SetActive(false);
    object.AddComponent<CLamp>().wait = wait;
    object.SetActive(true);
    // The extra 0.1 seconds take the game past the end of the lamp's enable, also in the cases
    // with no wait.
    device.Play(wait + 0.1);
    EXPECT_EQ(CLamp::GetAllInfos()->size(), 0u);
    EXPECT_EQ(system.removals, 1);
    device.Frames(2);
    EXPECT_EQ(system.brightness, 0) << "the next ticks carry no lamp";
    if (lampObject) lampObject->Destroy();
    system.Owner().Destroy();
    device.Frame();
  }
}

/// Writes down what it is told of the lamps.
struct BSLampWatcher final : BaseSystem<CLamp> {
  std::vector<std::string> heard;
  void OnInfoRegistered(CLamp& lamp) override { heard.push_back("registered " + std::to_string(lamp.brightness)); }
  void OnInfoRemoved(CLamp& lamp) override { heard.push_back("removed " + std::to_string(lamp.brightness)); }
};

TEST_F(InfoTest, AnInfoThatASystemDestroysAsItHearsOfItIsNeverReportedAsRegisteredAfterwards) {
  auto& killer = Add<BSLampKiller>("Killer");
  killer.onRegistered = [](CLamp& lamp) { lamp.Owner().Destroy(); };
  // Made after the killer, so it is next in line for the same lamp. By its turn the lamp is gone,
  // and it must hear only of the removal.
  auto& watcher = Add<BSLampWatcher>("Watcher");
  Add<CLamp>("Lamp");
  EXPECT_EQ(watcher.heard, (std::vector<std::string>{"removed 1"})) << "the later system's last word is the removal";
  device.Frame();
  // Both systems go before the second half starts; the killer would otherwise destroy the new
  // lamps as they register.
  killer.Owner().Destroy();
  watcher.Owner().Destroy();
  device.Frame();

  // A system that, told of the first lamp, destroys the second one while it walks the lamps it finds at enable.
  Add<CLamp>("First");
  auto& second = Add<CLamp>("Second");
  // The brightness serves as identity: `told` would read 1, 2 if the walk still reached the second
  // lamp after its destruction.
  second.brightness = 2;
  auto& object = device.App().CreateObject("Walker");
  object.SetActive(false);
  auto& walker = object.AddComponent<BSLampKiller>();
  std::vector<int> told;
  walker.onRegistered = [&](CLamp& lamp) {
    told.push_back(lamp.brightness);
    second.Owner().Destroy();
  };
  object.SetActive(true);
  EXPECT_EQ(told, (std::vector<int>{1}));
}

}  // namespace Tests
