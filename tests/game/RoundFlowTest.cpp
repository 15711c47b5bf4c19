// One round from the play button to the next lobby, with its timing, the rate-us rule, and the transitions that
// abandon a waiting step.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameFixture.h"
#include "game/core/AppParameters.h"
#include "game/data/MData.h"
#include "game/data/Params.h"
#include "game/quality/QualityDependent.h"
#include "game/round/MDynamicDifficulty.h"
#include "game/round/MGame.h"
#include "game/world/MWorld.h"

using namespace Zelmora::Tarnwick::AppManagers;
using Zelmora::Tarnwick::AppCore::AppParameters;

namespace Tests {

struct RoundFlow : ::testing::Test {
  GameFixture game;
  RoundFlow() {
    AppParameters::SetLoadLevelInMenu(true);
    game.Start();
    game.Get<MWorld>().LoadLevel().Forget();
    game.device->Frames(3);
  }
  MGame& Game() { return game.Get<MGame>(); }
  MData& Data() { return game.Get<MData>(); }
  int Count(const std::string& name) {
    int count = 0;
    for (auto& shown : game.gui.ShownNames()) count += shown == name;
    return count;
  }
  void Launch() {
    Game().LaunchRound().Forget();
    game.device->Frame();
  }
};

TEST_F(RoundFlow, AWinVibratesAtOnceAndShowsTheWinScreenThreeQuartersOfASecondLater) {
  Launch();
  EXPECT_EQ(Count("GameScreen"), 1);
  EXPECT_EQ(Params::level(), 1);
  bool finished = false;
  Game().OnRoundFinished.Subscribe([&](bool victory) { finished = victory; });
  Game().WinConditionReached.Execute();
  Game().WinConditionReached.Execute();  // the second signal of a round is not heard
  EXPECT_EQ(game.device->Vibrations().calls.size(), 1u);
  game.device->Play(0.7);
  EXPECT_EQ(Count("WinScreen"), 0);
  game.device->Play(0.1);
  EXPECT_TRUE(finished);
  EXPECT_EQ(Count("WinScreen"), 1);
  EXPECT_EQ(Data().Level.Value(), 0) << "the level advances only on the way to the lobby";
  EXPECT_EQ(Data().RoundsPlayed.Value(), 1);

  Game().OpenLobby(false, true).Forget();
  EXPECT_EQ(Data().Level.Value(), 1);
  game.device->Play(1.2);
  EXPECT_EQ(Count("LobbyScreen"), 1);
  EXPECT_EQ(Count("RateUsScreen"), 0);
  EXPECT_TRUE(game.Get<MWorld>().LevelLoaded.Value());
  EXPECT_EQ(game.Get<MWorld>().CurrentLevel.Value()->Owner().Name(), "Level2");
  EXPECT_EQ(game.CountProblems(), 0);
}

TEST_F(RoundFlow, TheRateUsDialogOpensAfterEveryFifthWonLevel) {
  Data().Level = 4;
  Launch();
  Game().WinConditionReached.Execute();
  game.device->Play(1);
  Game().OpenLobby(false, true).Forget();
  game.device->Play(1.2);
  EXPECT_EQ(Data().Level.Value(), 5);
  EXPECT_EQ(game.gui.ShownNames().back(), "RateUsScreen");

  Game().OpenLobby(true, false).Forget();  // a restart neither advances nor asks
  game.device->Play(1.2);
  EXPECT_EQ(Data().Level.Value(), 5);
  EXPECT_EQ(Count("RateUsScreen"), 1);
}

TEST_F(RoundFlow, ARestartAbandonsAWaitingRoundEndAndAnEarlierLobby) {
  Launch();
  Game().WinConditionReached.Execute();
  Game().OpenLobby(true, false).Forget();
  game.device->Play(0.3);
  Game().OpenLobby(true, false).Forget();
  game.device->Play(2.5);
  EXPECT_EQ(Count("WinScreen"), 0);
  EXPECT_EQ(Count("LobbyScreen"), 1);
  EXPECT_EQ(Data().RoundsPlayed.Value(), 0) << "no round end was raised";
  EXPECT_EQ(game.device->App().FindComponents<Zelmora::Tarnwick::DataContainers::LevelData>().size(), 1u);
}

TEST_F(RoundFlow, TheLossSignalShowsTheFailScreenAndKeepsTheLevel) {
  Launch();
  Game().LoseConditionReached.Execute();
  game.device->Play(0.3);
  EXPECT_EQ(Count("FailScreen"), 1);
  Game().OpenLobby(false, false).Forget();
  game.device->Play(2.2);
  EXPECT_EQ(Data().Level.Value(), 0);
  EXPECT_EQ(Data().LosesInARow.Value(), 0) << "the default threshold of one resets the streak at once";
}

TEST_F(RoundFlow, OverlappingLoadsLeaveOneLevelAndTheLaterWins) {
  Data().Level = 1;
  game.Get<MWorld>().LoadLevel().Forget();
  Data().Level = 7;  // past the last of five: LoopInterval over 2..4 gives index 4
  game.Get<MWorld>().LoadLevel().Forget();
  game.device->Frames(3);
  auto levels = game.device->App().FindComponents<Zelmora::Tarnwick::DataContainers::LevelData>();
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0]->Owner().Name(), "Level5");
  EXPECT_EQ(game.Get<MWorld>().CurrentLevel.Value().TryGet(), levels[0]);
}

TEST_F(RoundFlow, ALostLevelSendsTheFailEventWithTheShownLevelNumber) {
  Data().Level = 2;
  Launch();
  Game().LoseConditionReached.Execute();
  game.device->Play(0.3);
  std::stringstream events;
  events << std::ifstream(game.device->DataFolder() / "analytics.jsonl").rdbuf();
  EXPECT_EQ(events.str(), "{\"status\": \"start\", \"level\": \"3\"}\n{\"status\": \"fail\", \"level\": \"3\"}\n");
}

TEST(LevelLoading, ALevelThatCannotBePlacedIsLoggedAndTheNextOneIsPlaced) {
  // The test's assets, with a second level that reads well but names an object it does not have.
  const auto folder = std::filesystem::temp_directory_path() / ("tarnwick-unplaceable-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::copy(TestSettings().assetFolder, folder, std::filesystem::copy_options::recursive);
  std::ofstream(folder / "Levels/2.json") << R"({"name": "Level2", "components": [{"type": "LevelData"}],
    "children": [{"name": "Lamp", "components": [{"type": "QualityDependent", "_heavyObjects": ["Handle"]}]}]})";
  auto settings = TestSettings();
  settings.assetFolder = folder;
  {
    GameFixture game(nullptr, settings);
    game.Start();
    game.Get<MData>().Level = 1;
    auto& world = game.Get<MWorld>();
    world.LoadLevel().Forget();
    game.device->Frames(3);
    ASSERT_TRUE(world.CurrentLevel.Value());
    EXPECT_EQ(world.CurrentLevel.Value()->Owner().Name(), "Level3");
    EXPECT_TRUE(world.LevelLoaded.Value());
    EXPECT_EQ(game.CountLogs("[MWorld] Level 2 could not be loaded: ", Engine::LogType::Error), 1);
    EXPECT_TRUE(game.device->App().FindComponents<QualityDependent>().empty()) << "nothing of level 2 is left";
  }
  std::filesystem::remove_all(folder);
}

}  // namespace Tests
