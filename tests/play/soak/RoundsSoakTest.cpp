// Many rounds in one run, won, lost and restarted, with a look into the lobby's dialogs between them: what the game
// holds in the lobby of a level after a warm-up is what it holds there at every later visit. Scene objects,
// subscriptions, waits, tweens and render textures are counted exactly; the heap gets a small margin.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <random>

#include "SoakPlay.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/reactive/Subject.h"
#include "engine/tween/TweenRunner.h"
#include "game/round/MGame.h"
#include "mechanics/items/CDragDropItem.h"
#include "screens/FailScreen.h"
#include "screens/GameScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/WinScreen.h"

namespace Play::Soak {
namespace {

using namespace Zelmora::Tarnwick::Gui;

/// Scene objects by name in every scene, inactive ones too: what a failure names as grown.
void CountNames(const Engine::SceneObject& object, std::map<std::string, int>& names) {
  ++names[object.Name()];
  for (auto& child : object.Children()) CountNames(*child, names);
}
std::map<std::string, int> Census() {
  std::map<std::string, int> names;
  auto& app = Engine::Application::Current();
  auto scenes = app.LoadedScenes();
  scenes.push_back(&app.PersistentScene());
  for (auto* scene : scenes)
    for (auto& root : scene->Roots()) CountNames(*root, names);
  return names;
}
std::string Grown(const std::map<std::string, int>& before, const std::map<std::string, int>& now) {
  std::string grown;
  for (auto& [name, count] : now) {
    auto found = before.find(name);
    const int was = found == before.end() ? 0 : found->second;
    if (count > was) grown += " " + name + " +" + std::to_string(count - was);
  }
  return grown.empty() ? " nothing in the scenes" : grown;
}

struct Counts {
  std::size_t objects = 0, subscriptions = 0, waits = 0;
  int tweens = 0, textures = 0;
  std::size_t heap = 0;
  std::map<std::string, int> names;

  static Counts Of(Player& player) {
    auto& app = player.device->App();
    return {app.LiveObjectCount(),
            Engine::LiveSubscriptionCount(),
            app.GetScheduler().PendingCount(),
            Engine::TweenRunner::Of(app).Count(),
            Engine::RenderTexture::LiveCount(),
            HeapBytes(),
            Census()};
  }
};

std::ostream& operator<<(std::ostream& out, const Counts& counts) {
  return out << counts.objects << " objects, " << counts.subscriptions << " subscriptions, " << counts.waits
             << " waits, " << counts.tweens << " tweens, " << counts.textures << " render textures, " << counts.heap
             << " heap bytes";
}

/// Once every cache that fills on first use has filled (all twelve levels and every screen are behind the warm-up),
/// live memory at the same place can move only by the allocator's bookkeeping and the few strings the game formats
/// anew (labels, the log's clock). A leak of 1 KiB a round would pass it within 300 rounds.
constexpr std::size_t HeapMargin = 256 * 1024;
/// The lobby's pending waits differ by one with how the last round ended (1 or 2 in the same lobby); a wait that
/// every round leaves behind passes this within three visits.
constexpr std::size_t WaitSlack = 2;

class Rounds {
 public:
  explicit Rounds(std::uint64_t seed) : _random(seed), _seed(seed) {
    // Muted, so that the recording audio device keeps no growing list of voices; every other service records calls
    // that the run clears between rounds.
    _player.store->SetInt("SoundEnabled", 0);
    _player.Start();
  }

  enum class Ending { Win, Loss, Restart };

  /// Wins every level once, then loses one and leaves one: every screen and level has been made once.
  bool WarmedUp() const { return _warmUp.size() > 2 && _warmUp.back() == Ending::Restart; }
  /// The warm-up's next ending, then random ones: half of the rounds won, the rest lost or left. The first round
  /// after the warm-up is lost, so that the lobby it left from is seen again at once.
  Ending Next() {
    if (!WarmedUp()) {
      const auto ending = _player.Data().Level.Value() < 12 ? Ending::Win
                          : _warmUp.back() == Ending::Win   ? Ending::Loss
                                                            : Ending::Restart;
      _warmUp.push_back(ending);
      return ending;
    }
    if (!_measured++) return Ending::Loss;
    const int kind = std::uniform_int_distribution<int>(0, 9)(_random);
    return kind < 5 ? Ending::Win : kind < 8 ? Ending::Loss : Ending::Restart;
  }

  /// Plays one round from the lobby and comes back to it.
  void Play(int round, Ending ending) {
    SCOPED_TRACE("round " + std::to_string(round) + ", TARNWICK_SEED=" + std::to_string(_seed));
    ASSERT_TRUE(_player.ScreenIs("LobbyScreen"));
    if (round % 7 == 3) _player.Press("Button").Press("Button");  // the settings menu, open and closed
    if (round % 11 == 5) {
      _player.Press("Collection");
      ASSERT_TRUE(_player.device->PlayUntil([&] { return _player.IsOpen("CollectionScreen"); }));
      _player.Wait(0.6).BackKey();
    }
    _player.Press("Play").WaitFor<GameScreen>();
    PlayerLevel level(_player);
    const int number = level.Number();
    ASSERT_NE(number, 0);
    const auto& win = Tests::SolutionFor(number).win;
    if (ending == Ending::Win) {
      for (auto& step : win) step(level);
      _player.WaitFor<WinScreen>().Press("Continue");
      ++wins;
    } else {
      // Some of the solution first, short of its last touch, which would win the level.
      const auto cut = std::uniform_int_distribution<std::size_t>(0, win.size() - 2)(_random);
      for (std::size_t step = 0; step < cut; ++step) win[step](level);
      if (ending == Ending::Loss) {
        _player.Game().LoseConditionReached.Execute();  // what a lost round raises; no level is lost by touches
        _player.WaitFor<FailScreen>().Press("Continue");
        ++losses;
      } else {
        _player.Press("Restart");
        ++restarts;
      }
    }
    for (int tries = 0; tries < 20 && !_player.ScreenIs("LobbyScreen"); ++tries) {
      if (_player.device->Ads().IsShowing()) _player.device->Ads().Close();
      _player.Wait(0.5);
    }
    if (_player.IsOpen("RateUsScreen")) _player.BackKey();
    _player.Wait(1.5);
    ASSERT_TRUE(_player.ScreenIs("LobbyScreen"));
    for (auto& problem : TakeProblems()) ADD_FAILURE() << "logged: " << problem;
    ClearRecorders();
  }

  int LevelNumber() { return PlayerLevel(_player).Number(); }
  /// Tokens that a round left or lost with items in the tray leaves in the pooled game screen's tray until the next
  /// round clears it: a state of its own, not growth.
  int TokensInTheTray() {
    return static_cast<int>(
        _player.device->App().FindComponents<Zelmora::Tarnwick::Scripts::Components::CDragDropItem>(true).size());
  }
  Counts Measure() { return Counts::Of(_player); }

  int wins = 0, losses = 0, restarts = 0;

 private:
  void ClearRecorders() {
    auto& device = *_player.device;
    device.Ads().calls.clear();
    device.Vibrations().calls.clear();
    device.Urls().opened.clear();
  }

  Player _player;
  std::mt19937_64 _random;
  std::uint64_t _seed;
  std::vector<Ending> _warmUp;
  int _measured = 0;
};

TEST(Soak, FiveHundredRoundsLeaveNothingBehind) {
  const auto seed = RunSeed("Soak.FiveHundredRounds");
  const int rounds = FullSize() ? 500 : 20;
  Rounds game(seed);
  std::map<std::pair<int, int>, Counts> baseline;  // the lobby of each level and tray, first seen after the warm-up
  Counts first, last;
  int revisits = 0;
  for (int round = 1; round <= rounds; ++round) {
    game.Play(round, game.Next());
    if (::testing::Test::HasFatalFailure()) return;
    if (round % 50 == 0) std::cout << round << " rounds: " << game.Measure() << std::endl;
    if (!game.WarmedUp()) continue;
    const auto now = game.Measure();
    auto [entry, added] = baseline.emplace(std::pair(game.LevelNumber(), game.TokensInTheTray()), now);
    if (baseline.size() == 1 && added) first = now;
    last = now;
    if (added) continue;
    ++revisits;
    const auto& before = entry->second;
    EXPECT_LE(now.objects, before.objects) << "round " << round << ", level " << game.LevelNumber();
    EXPECT_LE(now.subscriptions, before.subscriptions) << "round " << round << ", level " << game.LevelNumber();
    EXPECT_LE(now.waits, before.waits + WaitSlack) << "round " << round << ", level " << game.LevelNumber();
    EXPECT_LE(now.tweens, before.tweens) << "round " << round << ", level " << game.LevelNumber();
    EXPECT_LE(now.textures, before.textures) << "round " << round << ", level " << game.LevelNumber();
    EXPECT_LE(now.heap, before.heap + HeapMargin) << "round " << round << ", level " << game.LevelNumber();
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "grew in the lobby of level " << game.LevelNumber() << ": from " << before << " to " << now
                    << "; objects:" << Grown(before.names, now.names) << "; TARNWICK_SEED=" << seed;
      return;
    }
  }
  std::cout << game.wins << " won, " << game.losses << " lost, " << game.restarts << " restarted, " << revisits
            << " lobbies compared; after the warm-up " << first << "; at the end " << last << std::endl;
  EXPECT_GT(revisits, 0) << "the rounds came back to no level's lobby";
}

}  // namespace
}  // namespace Play::Soak
