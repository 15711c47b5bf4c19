/*
 * Listens for finished rounds and updates the saved round count and streaks after each one.
 * Initialization resolves the data before it subscribes, so AdjustDifficulty finds it ready on the
 * first result.
 */
#include "game/round/MDynamicDifficulty.h"

#include "foundation/managers/Managers.h"
#include "game/data/MData.h"
#include "game/data/SaturatingAdd.h"
#include "game/round/MGame.h"

namespace Zelmora::Tarnwick::AppManagers {

using Kestrine::Common::ManagersCore::Managers;

Engine::Task<> MDynamicDifficulty::ManagerInitialization() {
  if (!_difConfig) {
    LogError("[DynamicDifficultyManager]: Difficulty config is not stated");
    AbortRegistration();
    co_return;
  }
  _data = co_await Managers::ResolveAsync<MData>();
  _game = co_await Managers::ResolveAsync<MGame>();
  _game->OnRoundFinished.Subscribe([this](bool victory) { AdjustDifficulty(victory); }).AddTo(LifetimeDisposables);
}

void MDynamicDifficulty::AdjustDifficulty(bool roundWon) {
  _data->RoundsPlayed = SaturatingAdd(_data->RoundsPlayed.Value(), 1);
  // With matchesCoundStartAfter at 3, rounds 1 to 3 raise the round count and nothing else; round
  // 4 is the first that can touch a streak.
  if (_data->RoundsPlayed.Value() <= _difConfig->matchesCoundStartAfter) return;
  bool streak;
  if (roundWon) {
    _data->WinsInARow = SaturatingAdd(_data->WinsInARow.Value(), 1);
    _data->LosesInARow = 0;
    streak = _data->WinsInARow.Value() >= _difConfig->winsInARowToIncreaseDifficulty;
  } else {
    _data->WinsInARow = 0;
    _data->LosesInARow = SaturatingAdd(_data->LosesInARow.Value(), 1);
    streak = _data->LosesInARow.Value() >= _difConfig->losesInARowToDecreaseDifficulty;
  }
  // A streak that reaches its threshold starts over: with a threshold of 3, the third win in a row
  // sets both counters to 0 and the next win counts as 1.
  if (streak) {
    _data->WinsInARow = 0;
    _data->LosesInARow = 0;
  }
}

}  // namespace Zelmora::Tarnwick::AppManagers
