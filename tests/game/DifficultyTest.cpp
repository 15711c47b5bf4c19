// The round counter and the win and loss streaks: counted only after the first rounds, each streak reset by the
// other result, and both reset once either reaches its threshold.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/data/MData.h"
#include "game/round/MGame.h"

using namespace Zelmora::Tarnwick::AppManagers;

namespace Tests {

TEST(Difficulty, StreaksCountAfterTheFirstTwoRoundsAndResetAtThreeWinsOrTwoLosses) {
  GameFixture game;
  Engine::AssetDatabase::Current().Instantiate(*Engine::AssetDatabase::Current().LoadTemplate("StreakManagers"));
  game.device->Frames(3);
  auto& data = game.Get<MData>();
  // Two rounds before anything counts; then two wins, two losses (the second resets both), three wins (the third
  // resets both), and a loss ended by a win.
  const std::string results = "WWWWLLWWWLW";
  const std::vector<int> wins{0, 0, 1, 2, 0, 0, 1, 2, 0, 0, 1}, losses{0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  int played = 0;
  for (char result : results) {
    game.Get<MGame>().OnRoundFinished.Execute(result == 'W');
    EXPECT_EQ(data.RoundsPlayed.Value(), played + 1);
    EXPECT_EQ(data.WinsInARow.Value(), wins[played]) << "round " << played + 1;
    EXPECT_EQ(data.LosesInARow.Value(), losses[played]) << "round " << played + 1;
    ++played;
  }
  EXPECT_EQ(game.store->GetInt("RoundsPlayed"), played);
  EXPECT_EQ(game.store->GetInt("WinsInARow"), 1);
}

}  // namespace Tests
