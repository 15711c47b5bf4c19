// A seeded random player on the whole game: taps, drags, flicks and holds, mostly on the controls and the level's
// touchable objects, the back key, pauses and uneven frames, over every screen and level. Nothing may crash or log
// a problem, and wherever it stops, the level's scripted solution, played on the level as the random touches left
// it, still wins it; those stops also take the player on through the levels.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "SoakPlay.h"
#include "engine/input/RawInput.h"
#include "engine/physics/Collider.h"
#include "engine/ui/InputField.h"
#include "game/round/MGame.h"
#include "mechanics/items/CDragDropItem.h"
#include "screens/CheatMenu.h"
#include "screens/DevPanel.h"
#include "screens/GameScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/WinScreen.h"

namespace Play::Soak {
namespace {

using Engine::Vector2;

/// What the player must have seen by the end: the screens, dialogs and menus of the game.
const std::vector<std::string> Screens{"LobbyScreen",      "GameScreen", "WinScreen",    "FailScreen", "RateUsScreen",
                                       "CollectionScreen", "CheatMenu",  "SettingsMenu", "HintOffer",  "Hint",
                                       "DevPanel"};

/// Typed into the cheat menu's input: numbers, and texts that are no number, which the cheat reports as an error.
const std::vector<std::string> Typed{"250", " 12 ", "-40", "сто", "", "99999999999", "+7", "1e3"};

class RandomPlayer {
 public:
  RandomPlayer(std::uint64_t seed, long frames) : _random(seed), _frames(frames), _seed(seed) {}

  void Run() {
    _player.Start();
    const long stride = std::max(200L, std::min(4000L, _frames / 6));
    long nextStop = _played + Between(stride / 2, stride * 3 / 2);
    while (_played < _frames) {
      const long before = _played;
      Turn();
      if (before / 50000 != _played / 50000)
        std::cout << _played << " frames, " << stops << " stops, " << seenLevels.size() << " levels, "
                  << seenScreens.size() << " screens" << std::endl;
      if (_player.device->App().QuitRequested()) StartAgain();
      if (_played >= nextStop) {
        Stop();
        nextStop = _played + Between(stride / 2, stride * 3 / 2);
      }
      if (::testing::Test::HasFatalFailure() || _failures > 5) return;
    }
    Stop();
    Collect();
  }

  std::set<std::string> seenScreens;
  std::set<int> seenLevels, solvedLevels;
  std::map<std::string, int> actions;
  int stops = 0, randomWins = 0, restarts = 0;

 private:
  // --- Randomness ---
  long Between(long low, long high) { return std::uniform_int_distribution<long>(low, high)(_random); }
  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(_random); }
  template <class T>
  const T& PickFrom(const std::vector<T>& items) {
    return items[Between(0, static_cast<long>(items.size()) - 1)];
  }

  /// Mostly a steady 60 or 30 frames a second; sometimes fast, sometimes a hitch of up to a second.
  double FrameTime() {
    const long roll = Between(0, 99);
    if (roll < 60) return 1.0 / 60;
    if (roll < 80) return 1.0 / 30;
    if (roll < 92) return 1.0 / 144;
    if (roll < 99) return Uniform(0.05f, 0.25f);
    return Uniform(0.25f, 1.0f);
  }
  void Frames(long count) {
    for (long i = 0; i < count; ++i) {
      _player.device->Frame(FrameTime());
      if (++_played % 8 == 0) Observe();
    }
  }

  // --- Where touches go ---
  Engine::HeadlessDevice& Device() { return *_player.device; }
  Vector2 Jitter(Vector2 at, float by) { return at + Vector2(Uniform(-by, by), Uniform(-by, by)); }
  Vector2 Anywhere() { return {Uniform(0, 1080), Uniform(0, 1920)}; }
  /// The controls on the screen; the two that wipe the saved game are left out of most picks, so that the player
  /// gets on through the levels between wipes.
  std::vector<Vector2> ButtonPoints() {
    std::vector<Vector2> points;
    const bool wipes = Chance(0.05);
    for (auto* button : _player.Buttons()) {
      auto* label = button->GetComponentInChildren<Engine::Text>();
      const bool wiping = button->Name() == "Reset" || (label && label->GetText() == "Удалить аккаунт");
      if (wipes || !wiping) points.push_back(_player.ScreenCentre(*button));
    }
    return points;
  }
  /// The placed level's touchable objects and the tray's tokens.
  std::vector<Vector2> LevelPoints() {
    std::vector<Vector2> points;
    PlayerLevel level(_player);
    if (!level.Number() || !Engine::Camera::Main()) return points;
    for (auto* collider : level.Level().GetComponentsInChildren<Engine::Collider>())
      if (collider->IsActiveAndEnabled()) points.push_back(level.At(collider->GetTransform().Position()));
    for (auto* token :
         Engine::Application::Current().FindComponents<Zelmora::Tarnwick::Scripts::Components::CDragDropItem>())
      if (!token->Owner().IsDestroyed()) points.push_back(_player.ScreenCentre(token->Owner()));
    return points;
  }
  Vector2 Target() {
    auto buttons = ButtonPoints(), level = LevelPoints();
    const long roll = Between(0, 99);
    if (roll < 45 && !buttons.empty()) return Jitter(PickFrom(buttons), 25);
    if (roll < 90 && !level.empty()) return Jitter(PickFrom(level), 40);
    return Anywhere();
  }

  // --- Touches, over uneven frames ---
  void Tap(Vector2 at, int finger = 0) {
    Device().Press(at, finger);
    Frames(Between(0, 3));
    Device().Release(at, finger);
    Frames(Between(1, 3));
  }
  void Drag(Vector2 from, Vector2 to, long steps) {
    Device().Press(from);
    Frames(1);
    for (long i = 1; i <= steps; ++i) {
      Device().Move(from + (to - from) * (static_cast<float>(i) / steps));
      Frames(1);
    }
    Device().Release(to);
    Frames(Between(1, 3));
  }
  void Hold(Vector2 at) {
    Device().Press(at);
    const long frames = Between(20, 300);
    Frames(frames / 2);
    if (Chance(0.2)) Tap(Target(), 1);  // a second finger meanwhile
    Frames(frames - frames / 2);
    Device().Release(at);
    Frames(1);
  }
  void BackKey() {
    Device().App().Static<Engine::RawInputQueue>().keys = {{Engine::Key::Back, true}, {Engine::Key::Back, false}};
    Frames(Between(1, 20));
  }
  void Pause() {
    if (Chance(0.5)) {
      Device().App().SetPaused(true);
      Frames(Between(1, 60));
      Device().App().SetPaused(false);
    } else {
      Device().App().Static<Engine::RawInputQueue>().focusLost = true;
    }
    Frames(Between(1, 10));
  }
  bool Typing() {
    for (auto* field : Device().App().FindComponents<Engine::InputField>())
      if (field->IsFocused()) return true;
    return false;
  }
  void Type() {
    auto& queue = Device().App().Static<Engine::RawInputQueue>();
    if (Chance(0.2)) queue.keys = {{Engine::Key::Backspace, true}, {Engine::Key::Backspace, false}};
    queue.text = PickFrom(Typed);
    Frames(1);
    queue.keys = {{Engine::Key::Return, true}, {Engine::Key::Return, false}};
    Frames(Between(1, 10));
  }

  /// One random act of a player.
  void Turn() {
    auto& ads = Device().Ads();
    if (ads.IsShowing()) {
      Frames(Between(1, 30));
      if (Chance(0.3)) Did("closes an ad"), ads.Close(Chance(0.7));
      return;
    }
    if (Typing() && Chance(0.5)) return Did("types"), Type();
    const long roll = Between(0, 999);
    if (roll < 450) return Did("taps"), Tap(Target());
    if (roll < 650) {
      const auto from = Target();
      return Did("drags"), Drag(from, Chance(0.5) ? Target() : Jitter(from, 500), Between(2, 40));
    }
    if (roll < 720) {
      const auto from = Target();
      const float angle = Uniform(0, 6.2832f), length = Uniform(250, 900);
      return Did("flicks"), Drag(from, from + Vector2(std::cos(angle), std::sin(angle)) * length, Between(2, 6));
    }
    if (roll < 780) return Did("holds"), Hold(Target());
    if (roll < 840) return Did("presses back"), BackKey();
    if (roll < 870) return Did("pauses"), Pause();
    if (roll < 990) return Did("waits"), Frames(Between(1, 120));
    if (roll < 997 && _player.ScreenIs("GameScreen")) {
      // No level is lost by touches; this is the signal a lost round would raise.
      Did("loses the round");
      _player.Game().LoseConditionReached.Execute();
      return Frames(Between(1, 10));
    }
    if (Chance(0.3) && !_player.IsOpen("DevPanel")) {
      Did("opens the developer panel");
      _player.Gui()->Show<Zelmora::Tarnwick::Gui::DevPanel>(Zelmora::Gui::DisplayMode::Dialog);
      Frames(Between(1, 10));
    }
  }
  void Did(const std::string& what) {
    ++actions[what];
    std::ostringstream line;
    line << "frame " << _played << ": " << what << " on " << _player.OpenScreen();
    _recent.push_back(line.str());
    if (_recent.size() > 40) _recent.pop_front();
  }

  void Observe() {
    for (auto* controller : _player.Gui() ? _player.Gui()->GetStack() : std::vector<Zelmora::Gui::GuiControllerBase*>{})
      if (controller->Owner().ActiveInHierarchy())
        seenScreens.insert(Zelmora::Gui::GuiType::OfInstance(*controller).ShortName());
    if (_player.Visible("Menu")) seenScreens.insert("SettingsMenu");
    if (_player.Visible("HintOffer")) seenScreens.insert("HintOffer");
    if (_player.Visible("Hint")) seenScreens.insert("Hint");
    for (auto* menu : Device().App().FindComponents<Zelmora::Tarnwick::Gui::CheatMenu>())
      if (!menu->Owner().IsDestroyed()) seenScreens.insert("CheatMenu");
    if (_player.ScreenIs("GameScreen"))
      if (int level = PlayerLevel(_player).Number()) seenLevels.insert(level);
  }

  void Collect() {
    for (auto& problem : TakeProblems()) Fail("logged: " + problem);
  }
  void Fail(const std::string& what) {
    ++_failures;
    std::string recent;
    for (auto& line : _recent) recent += "\n  " + line;
    ADD_FAILURE() << what << "\nreplay with TARNWICK_SEED=" << _seed << (FullSize() ? " TARNWICK_FULL_SIZE=1" : "")
                  << "; the last acts:" << recent;
  }
  /// A new start over the same stored data, after a quit (the account cheat and the panel's reset quit).
  void StartAgain() {
    Collect();
    ++restarts;
    _player.Restart();
  }

  // --- A stop: the solution from where the random touches left the level ---

  /// Back to the running round with the game's own controls: result screens go on, dialogs and menus close, the
  /// lobby plays. The level itself is left as it is.
  bool ToRound() {
    for (int attempt = 0; attempt < 40; ++attempt) {
      if (Device().App().QuitRequested()) StartAgain();  // a new device: nothing of the old one may be kept
      if (Device().Ads().IsShowing()) Device().Ads().Close(false);
      if (FindCheatMenu()) {  // first: it lies over every other screen
        _player.Press("CheatButton");
      } else if (_player.IsOpen("DevPanel")) {
        _player.Press("Close");
      } else if (_player.IsOpen("RateUsScreen") || _player.IsOpen("CollectionScreen")) {
        _player.BackKey();  // a dialog lies over whatever screen opened after it
      } else if (_player.ScreenIs("WinScreen")) {
        ++randomWins;
        _player.Press("Continue");
      } else if (_player.ScreenIs("FailScreen")) {
        _player.Press("Continue");
      } else if (_player.Visible("Menu")) {
        _player.Press("Button");
      } else if (_player.ScreenIs("LobbyScreen")) {
        _player.Press("Play");
      } else if (_player.ScreenIs("GameScreen")) {
        if (_player.Visible("HintOffer") || _player.Visible("Hint") || _player.Visible("Tutorial"))
          _player.Press("Close");
        else
          return true;
      } else {
        _player.Wait(0.5);  // a transition
      }
    }
    return false;
  }
  Zelmora::Tarnwick::Gui::CheatMenu* FindCheatMenu() {
    for (auto* menu : Device().App().FindComponents<Zelmora::Tarnwick::Gui::CheatMenu>())
      if (!menu->Owner().IsDestroyed()) return menu;
    return nullptr;
  }

  void Stop() {
    ++stops;
    _player.Wait(2);  // the player stops: flights, springs and fades come to rest
    if (!ToRound()) return Fail("the game never got back to a round from " + _player.OpenScreen());
    PlayerLevel level(_player);
    const int number = level.Number();
    if (!number) return Fail("a round without a placed level");
    try {
      for (auto& step : Tests::SolutionFor(number).win) step(level);
    } catch (const std::exception& error) {
      return Fail("level " + std::to_string(number) + ": the solution failed: " + error.what());
    }
    if (!Device().PlayUntil([&] { return _player.ScreenIs("WinScreen"); }, 6))
      return Fail("the solution of level " + std::to_string(number) + " did not win it from where it was left");
    solvedLevels.insert(number);
    seenLevels.insert(number);
    seenScreens.insert("WinScreen");
    _player.Wait(0.6);
    _player.Press("Continue");
    // The random touches reach the cheats that move the level back and wipe the save, so left alone the player
    // would circle the first levels. Each stop goes on to the next level in turn, as the level cheat does.
    _player.Wait(2);
    _player.Data().Level = stops % 12;
    _player.Game().OpenLobby(false, false).Forget();
    _player.Wait(2);
    Collect();
  }

  Player _player;
  std::mt19937_64 _random;
  long _frames, _played = 0;
  std::uint64_t _seed;
  int _failures = 0;
  std::deque<std::string> _recent;
};

TEST(Soak, ARandomPlayerBreaksNothingAndLeavesEveryLevelWinnable) {
  const auto seed = RunSeed("Soak.ARandomPlayer");
  const long frames = FullSize() ? 1000000 : 1500;
  RandomPlayer player(seed, frames);
  player.Run();
  std::cout << "stops " << player.stops << ", won at random " << player.randomWins << ", starts after a quit "
            << player.restarts << "; acts:";
  for (auto& [what, count] : player.actions) std::cout << ' ' << what << ' ' << count << ';';
  std::cout << std::endl;
  EXPECT_GE(player.solvedLevels.size(), 3u) << "TARNWICK_SEED=" << seed;
  if (FullSize()) {
    for (int level = 1; level <= 12; ++level)
      EXPECT_TRUE(player.seenLevels.count(level)) << "never played level " << level << "; TARNWICK_SEED=" << seed;
    for (auto& screen : Screens)
      EXPECT_TRUE(player.seenScreens.count(screen)) << "never saw " << screen << "; TARNWICK_SEED=" << seed;
  }
}

}  // namespace
}  // namespace Play::Soak
