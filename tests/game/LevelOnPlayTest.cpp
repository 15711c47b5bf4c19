// With levels loaded when play is pressed instead of behind the lobby: the first lobby has no level, play closes
// every screen but the cheat button and loads the level behind a one-second fade, and the lobby loads nothing.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/core/AppCore.h"
#include "game/core/AppParameters.h"
#include "game/data/LevelData.h"
#include "game/data/MData.h"
#include "game/round/MGame.h"
#include "game/round/ScreenTypes.h"
#include "game/world/MWorld.h"

using namespace Zelmora::Tarnwick::AppManagers;
using Zelmora::Tarnwick::AppCore::AppParameters;

namespace Tests {

struct LevelOnPlay : ::testing::Test {
  /// Each fade with its duration, the levels placed and the screens shown when it started.
  std::vector<std::string> fades;
  GameFixture game;
  LevelOnPlay() {
    AppParameters::SetLoadLevelInMenu(false);
    game.Start();
    auto record = [this](const char* kind, const Zelmora::Gui::FadeRequest& fade) {
      fades.push_back(std::string(kind) + " " + std::to_string(fade.Duration).substr(0, 3) + " s over " + Levels() +
                      ", " + std::to_string(game.gui.shown.size()) + " shown");
    };
    game.contract->DoFadeIn.Subscribe([record](const Zelmora::Gui::FadeRequest& fade) { record("in", fade); });
    game.contract->DoFadeOut.Subscribe([record](const Zelmora::Gui::FadeRequest& fade) { record("out", fade); });
  }
  /// The names of the placed levels, or "no level".
  std::string Levels() {
    std::string names;
    for (auto* level : game.device->App().FindComponents<Zelmora::Tarnwick::DataContainers::LevelData>())
      names += (names.empty() ? "" : " ") + level->Owner().Name();
    return names.empty() ? "no level" : names;
  }
  MGame& Game() { return game.Get<MGame>(); }
  void Launch() {
    fades.clear();
    game.gui.shown.clear();
    Game().LaunchRound().Forget();
    game.device->Frames(3);
  }
};

TEST_F(LevelOnPlay, TheFirstLobbyHasNoLevelAndPlayLoadsTheFirstBehindTheOverlay) {
  game.device->App().CreateObject("AppCore").AddComponent<Zelmora::Tarnwick::AppCore::AppCore>();
  game.device->Play(1);
  EXPECT_EQ(game.gui.ShownNames(), (std::vector<std::string>{"TopPanel", "LobbyScreen", "CheatsScreen"}));
  EXPECT_EQ(Levels(), "no level");

  Launch();
  ASSERT_EQ(game.gui.closedAllExcept.size(), 1u);
  EXPECT_EQ(game.gui.closedAllExcept[0],
            std::vector<std::string>{Zelmora::Gui::GuiType::Of<Zelmora::Tarnwick::Gui::CheatsScreen>().FullName()})
      << "the top panel closes too";
  EXPECT_EQ(fades, (std::vector<std::string>{"in 1.0 s over no level, 0 shown", "out 1.0 s over Level1, 0 shown"}));
  EXPECT_EQ(game.gui.ShownNames(), std::vector<std::string>{"GameScreen"});
  EXPECT_EQ(game.CountProblems(), 0);
}

TEST_F(LevelOnPlay, TheLobbyLoadsNothingAndTheNextPlayLoadsTheNextLevel) {
  Launch();
  Game().WinConditionReached.Execute();
  game.device->Play(1);
  fades.clear();
  Game().OpenLobby(false, true).Forget();
  game.device->Play(2.2);
  EXPECT_EQ(game.gui.ShownNames().back(), "LobbyScreen");
  EXPECT_EQ(game.Get<MData>().Level.Value(), 1);
  EXPECT_EQ(fades, (std::vector<std::string>{"in 1.0 s over Level1, 2 shown", "out 1.0 s over Level1, 2 shown"}))
      << "the won level stays until play is pressed";
  EXPECT_FALSE(game.Get<MWorld>().LevelLoaded.Value());

  Launch();
  EXPECT_EQ(Levels(), "Level2");
  EXPECT_EQ(game.gui.ShownNames(), std::vector<std::string>{"GameScreen"});
}

}  // namespace Tests
