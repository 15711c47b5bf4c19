// The optional service modules placed by a scene file, each with the fields an editor sets, and working from them.
#include <gtest/gtest.h>

#include "../engine/AssetFolder.h"
#include "../engine/LogRecording.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/RegisterAssetTypes.h"
#include "engine/assets/SpawnPool.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "foundation/RegisterTypes.h"
#include "foundation/contracts/Container.h"
#include "foundation/managers/Managers.h"
#include "foundation/modules/events/EventManager.h"
#include "foundation/modules/networking/NetworkManager.h"
#include "foundation/modules/offline/OfflineBonusExample.h"
#include "foundation/modules/offline/OfflineBonusX.h"
#include "foundation/modules/pool/MPool.h"

using namespace Engine;
using namespace Kestrine::Common::Modules;

namespace Tests {

// GoogleTest builds a new fixture for each test, so every test gets its own asset folder,
// application and freshly loaded scene.
struct ModuleScene : ::testing::Test {
  AssetFolder assets;
  LogRecording log;
  Scene* scene = nullptr;

  ModuleScene() {
    // Types are registered before the scene is loaded, because the scene file names its components
    // by type text.
    Foundation::RegisterTypes(assets.App());
    RegisterAssetTypes(assets.App().Static<TypeRegistry>());
    // The file has to exist before loading, since the bonus component refers to it by path without
    // the extension. Its minimum of 10 seconds and cap of 50 are the numbers the bonus test counts
    // on.
    assets.Write("configs/OfflineBonus.json", R"({"type": "Kestrine.Common.Modules.OfflineBonus.OfflineBonusConfig",
        "maxWaitDays": 1, "limitMaxBonusAmount": true, "maxBonusAmount": 50, "secondsForGenerateBonus": 10})");
    // The pool manager's "_pool" names another object of this scene, and loading turns that name
    // into the SpawnPool component found on it.
    assets.Write("scenes/Modules.json", R"({"children": [
        {"name": "Events", "components": [{"type": "Zelmora.Utils.EventManager", "EnableLogging": true}]},
        {"name": "Network", "components": [{"type": "Kestrine.Common.Modules.Networking.NetworkManager",
          "_timeout": 2.5, "_autoCheckDelay": 4, "_stateAlwaysConnected": false, "_requestForChinese": true}]},
        {"name": "Bonus", "components": [{"type": "Kestrine.Common.Modules.OfflineBonus.OfflineBonusExample"},
          {"type": "Kestrine.Common.Modules.OfflineBonus.OfflineBonusX", "_config": "configs/OfflineBonus"}]},
        {"name": "Pools", "components": [{"type": "Engine.SpawnPool", "poolName": "Things"}]},
        {"name": "Managers", "components": [{"type": "Kestrine.Common.Modules.Pool.MPool", "_pool": "Pools"}]}]})");
    assets.device->GetClock().Advance(20000);  // so that the example's moment of 10000 s ago lies after boot
    // This comes before LoadScene so that the name "Modules" is looked up among the files just
    // written.
    AssetDatabase::Current().UseForScenes(assets.App());
    scene = &assets.App().LoadScene("Modules");
  }
};

TEST_F(ModuleScene, TheEventBusAndThePoolManagerTakeTheirFields) {
  auto* events = Zelmora::Utils::EventManager::Instance();
  // The fatal form is used since the next line dereferences the pointer.
  ASSERT_NE(events, nullptr);
  EXPECT_TRUE(events->EnableLogging);

  auto* pool = scene->Find("Managers")->GetComponent<Pool::MPool>();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->SpawnPool(), scene->Find("Pools")->GetComponent<SpawnPool>());
  // Registration is not checked right after loading; two frames give the manager time to complete
  // it.
  assets.device->Frames(2);
  EXPECT_EQ(Kestrine::Common::ManagersCore::Managers::Resolve<Pool::MPool>(), pool) << "with its pool it registers";
}

TEST_F(ModuleScene, TheMonitorChecksForItsTimeoutAndAgainAfterItsDelay) {
  using Networking::InternetStatus;
  auto* monitor = scene->Find("Network")->GetComponent<Networking::NetworkManager>();
  ASSERT_NE(monitor, nullptr);
  auto contract = Modules::All().Resolve<Networking::CNetworkManager>();
  contract->UpdateConnectionStatus.Execute();  // every request fails: no responder
  // The scene sets "_requestForChinese", and the first request goes to the alternative address.
  EXPECT_EQ(assets.device->Web().Sent().at(0).url, monitor->AlternativeProbeUrl());
  // The timeout is 2.5 seconds, so at 2.3 the status is still undecided and at 2.7 it has turned
  // to not reachable.
  assets.device->Play(2.3);
  EXPECT_EQ(contract->InternetStatus.Value(), InternetStatus::None);
  assets.device->Play(0.4);
  EXPECT_EQ(contract->InternetStatus.Value(), InternetStatus::NotReachable);
  // The next check is due about 4 seconds after the failure at 2.5. The number of requests is
  // unchanged at 6.5 seconds in total and has grown by 6.9.
  auto sent = assets.device->Web().Sent().size();
  assets.device->Play(3.8);
  EXPECT_EQ(assets.device->Web().Sent().size(), sent);
  assets.device->Play(0.4);
  EXPECT_GT(assets.device->Web().Sent().size(), sent);
}

TEST_F(ModuleScene, TheBonusFollowsItsConfigurationAndTheExampleAsksForIt) {
  assets.device->Frame();
  std::vector<std::string> generated;
  // Only the bonus lines are collected, so whatever the scene's other modules log does not disturb
  // the comparison.
  for (auto& line : log.Lines(LogType::Log))
    if (line.starts_with("GENERATED BONUS")) generated.push_back(line);
  // The same request by the example yields 32750 without a cap, as the offline bonus tests show;
  // the file's limit reduces it to 50.
  EXPECT_EQ(generated, std::vector<std::string>{"GENERATED BONUS: 50"}) << "capped by the configuration";
  std::vector<float> answers;
  auto bonus = Modules::All().Resolve<OfflineBonus::COfflineBonusX>();
  // The absence of 20 seconds at a rate of 1 gives 20, which stays below the cap of 50. Under the
  // default minimum of 300 seconds it would give 0, so the answer also proves that the file was
  // read.
  bonus->GenerateBonus.Execute(
      {OfflineBonus::COfflineBonusX::GetCurrentTime() - 20, 1, [&](float paid) { answers.push_back(paid); }});
  EXPECT_EQ(answers, std::vector<float>{20}) << "20 seconds are more than the configured minimum of 10";
}

}  // namespace Tests
