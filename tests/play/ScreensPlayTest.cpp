// The play screens' main paths, played through the real game: the lobby's level row, one action per show of play and
// continue, the reward past the table and the win sound, the top panel's restart and settings, the collection's
// roulette and pages, the upgrade button and the developer panel's level jump and reset.
#include <gtest/gtest.h>

#include <set>

#include "EditedAssets.h"
#include "Player.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "game/collection/MCollection.h"
#include "screens/CollectionScreen.h"
#include "screens/DevPanel.h"
#include "screens/FailScreen.h"
#include "screens/GameScreen.h"
#include "screens/LevelToggle.h"
#include "screens/LobbyScreen.h"
#include "screens/SpecialButton.h"
#include "screens/UpgradeButton.h"
#include "screens/WinScreen.h"

namespace Play {
namespace {

using namespace Zelmora::Tarnwick::Gui;
using Zelmora::Tarnwick::AppManagers::MCollection;

// Needs an open Screen-mode controller. The lobby test reads the result by index as the row's
// order.
std::vector<LevelToggle*> Toggles(Player& player) {
  return player.Gui()->GetStackLast(Zelmora::Gui::DisplayMode::Screen)->Owner().GetComponentsInChildren<LevelToggle>();
}

// Returns a reference, so a missing control has to throw, which ends the test as a failure. Find
// sees active objects only, so a hidden control throws as well.
template <class Component>
Component& On(Player& player, const std::string& name) {
  auto* object = player.Find(name);
  auto* component = object ? object->GetComponent<Component>() : nullptr;
  if (!component) throw std::logic_error("no such control: " + name);
  return *component;
}

// Null while no collection screen is on the GUI stack, so callers open the screen first.
CollectionScreen* Collection(Player& player) {
  for (auto* controller : player.Gui()->GetStack())
    if (auto* screen = dynamic_cast<CollectionScreen*>(controller)) return screen;
  return nullptr;
}

// The balance is set first, so that the screen opens with it in place. ASSERT_TRUE needs a void
// function and on a failure leaves this helper only, not the calling test.
void OpenCollection(Player& player, int money) {
  player.Data().Money = money;
  player.Press("Collection");
  ASSERT_TRUE(player.device->PlayUntil([&] { return player.IsOpen("CollectionScreen") && Collection(player); }));
  player.Wait(0.6);
}

int LockedOnFirstPage(Player& player) {
  int locked = 0;
  for (auto& item : player.Get<MCollection>().Items[0]) locked += !item->IsUnlocked;
  return locked;
}

TEST(Lobby, TheRowShowsTheBlockOfTheSavedLevelAndFollowsItsChanges) {
  Player player;
  player.Start();
  struct Case {
    int saved;
    int first;    // the number of the row's first toggle
    int current;  // the toggle marked current
  };
  // Levels are stored from 0 and shown from 1, in blocks of five: saved level 7 lies in the block
  // 6 to 10, two places after its first toggle, so first is 6 and current is 2.
  for (auto [saved, first, current] : {Case{0, 1, 0}, Case{4, 1, 4}, Case{5, 6, 0}, Case{7, 6, 2}}) {
    // No frame is played between this assignment and the checks, so the row has to follow the
    // change at once, without a new show of the lobby.
    player.Data().Level = saved;  // while the lobby is open
    const auto toggles = Toggles(player);
    // Guards the indexing below, which would run past the end of a shorter row.
    ASSERT_EQ(toggles.size(), 5u);
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE("saved level " + std::to_string(saved) + ", toggle " + std::to_string(i));
      EXPECT_EQ(toggles[i]->levelNum.at(0)->GetText(), std::to_string(first + i));
      // State 0 is a level already passed, 1 the current one, 2 one still ahead, and exactly one
      // of the three objects may be active. Saved level 7 gives the row 0, 0, 1, 2, 2.
      const int state = i < current ? 0 : i == current ? 1 : 2;
      for (int s = 0; s < 3; ++s) EXPECT_EQ(toggles[i]->states.at(s)->ActiveSelf(), s == state) << "state " << s;
    }
  }
}

// Two clicks in one show of the lobby start one round; two on the win screen's continue advance one level.
TEST(Lobby, ASecondClickOnPlayOrContinueInTheSameShowDoesNothing) {
  Player player;
  player.Start();
  int rounds = 0;
  player.Game().OnRoundStarted.Subscribe([&] { ++rounds; });
  auto& play = On<SpecialButton>(player, "Play");
  // Executing the click directly, not through Press, leaves no frame between the two clicks, so
  // the screen has had no time to close when the second one arrives.
  play.OnClick.Execute();
  play.OnClick.Execute();
  player.WaitFor<GameScreen>();
  EXPECT_EQ(rounds, 1);

  // Ends the round as won without playing the level.
  player.Game().WinConditionReached.Execute();
  player.WaitFor<WinScreen>();
  auto& next = On<SpecialButton>(player, "Continue");
  next.OnClick.Execute();
  next.OnClick.Execute();
  player.WaitFor<LobbyScreen>();
  // One advance from level 0 gives 1; a second click that counted would give 2.
  EXPECT_EQ(player.Data().Level.Value(), 1);
}

TEST(WinScreen, AWinPastTheRewardTablePaysItsLastEntryWithTheWinSound) {
  Player player;
  player.Start();
  player.Data().Level = 11;  // the table has ten entries
  player.Press("Play").WaitFor<GameScreen>();
  // The number of voices before the win. The loop below starts at this index, so a chime played
  // earlier cannot pass for the win sound.
  const auto voices = player.device->Sounds().Voices().size();
  player.Game().WinConditionReached.Execute();
  player.WaitFor<WinScreen>();
  EXPECT_EQ(player.TextOf("Reward"), "+50");
  // The reward is already in the balance while the win screen is still open, before Continue is
  // pressed.
  EXPECT_EQ(player.Data().Money.Value(), 50);
  bool chimed = false;
  const auto& played = player.device->Sounds().Voices();
  for (auto i = voices; i < played.size(); ++i) chimed |= played[i].clip == "sounds/chime.wav";
  EXPECT_TRUE(chimed) << "the win screen played no win sound";
}

TEST(TopPanel, ConfiguredOffTheRestartButtonNeverShows) {
  // Declared before the player and so destroyed after it: the device reads from this folder as
  // long as it lives.
  EditedAssets assets("tarnwick-no-restart");
  assets.Edit("config/CoreConfig.json", [](auto& core) { core["_showRestartOnGameScreen"] = false; });
  Player player;
  // Launch copies the folder into the application's settings, so it must be set before Start.
  player.assetFolder = assets.Folder();
  player.Start().Press("Play").WaitFor<GameScreen>();
  EXPECT_FALSE(player.Visible("Restart"));
  // Goes through a loss and the lobby to a second show of the game screen, as the button could
  // stay hidden on the first show and still come up on a later one.
  player.Game().LoseConditionReached.Execute();
  player.WaitFor<FailScreen>().Press("Continue").WaitFor<LobbyScreen>();
  player.Press("Play").WaitFor<GameScreen>();
  EXPECT_FALSE(player.Visible("Restart"));
}

// Hiding the settings area closes its open panel; showing it again sets the switches from the stored values without
// a click's sound or vibration.
TEST(TopPanel, HidingTheSettingsClosesThePanelAndShowingThemPlaysNothing) {
  Player player;
  player.Start().Press("Button");
  ASSERT_TRUE(player.Visible("Menu"));
  // Taken while the area is active, because Player::Find does not return inactive objects. The
  // reference is then used to look inside the hidden area.
  auto& settings = *player.Find("Settings");
  settings.SetActive(false);
  // Asks for the panel's own flag: Visible would be false for anything under a hidden parent and
  // would prove nothing about the panel.
  EXPECT_FALSE(settings.Find("Menu")->ActiveSelf()) << "the panel stayed open in the hidden area";
  // Counted after the area is hidden, so only what showing it again sets off can change the
  // numbers.
  const auto voices = player.device->Sounds().Voices().size();
  const auto buzzes = player.device->Vibrations().calls.size();
  settings.SetActive(true);
  player.Wait(0.5);
  EXPECT_FALSE(player.Visible("Menu"));
  EXPECT_EQ(player.device->Sounds().Voices().size(), voices) << "showing the settings clicked";
  EXPECT_EQ(player.device->Vibrations().calls.size(), buzzes);
}

// With three locked skins the roulette takes 13 steps, never the same skin twice running, each as long as the shipped
// curve says at its step divided by 5. The page's last locked skin then unlocks at once.
TEST(Collection, TheRouletteTakesThirteenStepsOverThreeSkinsAndTheLastSkinNone) {
  Player player;
  player.Start();
  OpenCollection(player, 100000);
  auto& screen = *Collection(player);
  auto& buy = On<Engine::Button>(player, "Buy");
  auto buyAndWait = [&] {
    buy.OnClick.Execute();
    ASSERT_TRUE(player.device->PlayUntil([&] { return !screen.RouletteRunning(); }, 15));
    player.Wait(0.2);
  };
  while (LockedOnFirstPage(player) > 3) buyAndWait();

  const Engine::Curve curve({{0, 0.4f, 0, 0.4f}, {1, 2.2f, 3.2f, 0}});
  double expected = 0;
  // Adds up the step lengths, with the curve read at 0/13, 1/13 and so on up to 12/13. The first
  // step takes 0.4 / 5 = 0.08 seconds.
  for (int n = 0; n < 13; ++n) expected += curve.Evaluate(n / 13.0f) / 5;
  auto& time = player.device->App().GetTime();
  const auto& views = screen.Views()[0];
  std::vector<bool> lit(views.size(), false);
  std::vector<int> steps;  // the view that each step lit
  const double started = time.GameTime();
  buy.OnClick.Execute();
  ASSERT_TRUE(screen.RouletteRunning());
  // The limit of ten seconds of game time ends the loop even if the roulette never stops; the
  // duration check below then fails.
  while (screen.RouletteRunning() && time.GameTime() < started + 10) {
    for (std::size_t i = 0; i < views.size(); ++i) {
      const bool now = views[i]->SearchBorder()->GetColor().a > 0;
      // A step counts when a border goes from dark to lit, so a border that stays lit over many
      // frames is recorded once.
      if (now && !lit[i]) steps.push_back(static_cast<int>(i));
      lit[i] = now;
    }
    // Fine frames keep the steps apart and the measured time within the tolerance of 0.03: the
    // first step alone spans about 40 of them.
    player.device->Frame(0.002);
  }
  EXPECT_NEAR(time.GameTime() - started, expected, 0.03);
  EXPECT_EQ(steps.size(), 13u);
  for (std::size_t n = 1; n < steps.size(); ++n) EXPECT_NE(steps[n], steps[n - 1]) << "step " << n;
  player.Wait(0.2);

  // The measured purchase left two locked skins, and this one leaves the single skin that the rest
  // of the test is about.
  buyAndWait();
  ASSERT_EQ(LockedOnFirstPage(player), 1);
  // Noted before the click, since afterwards no locked item is left to tell which skin it was.
  int last = -1;
  for (auto& item : player.Get<MCollection>().Items[0])
    if (!item->IsUnlocked) last = item->Id;
  buy.OnClick.Execute();
  // A single frame, so an unlock that waited for even a short roulette would fail here.
  player.device->Frame();
  EXPECT_FALSE(screen.RouletteRunning());
  for (auto& view : views) {
    if (view->Id == last) {
      EXPECT_TRUE(view->IsUnlocked.Value()) << "the last skin waited for a roulette";
    }
  }
  EXPECT_EQ(player.Data().SelectedSkinId.Value(), last);
  EXPECT_FALSE(player.Visible("Buy"));
}

TEST(Collection, OnePageHasNoPageDotsAndDoesNotScrollSideways) {
  EditedAssets assets("tarnwick-one-page");
  // Finds the MConfig object under Managers and cuts its list of pages down to the first.
  assets.Edit("scenes/GameProd.json", [](auto& scene) {
    for (auto& root : scene["children"])
      if (root["name"] == "Managers")
        for (auto& manager : root["children"])
          if (manager["name"] == "MConfig")
            manager["components"][0]["_collectionPages"] = nlohmann::ordered_json::array({"config/CollectionPage1"});
  });
  Player player;
  player.assetFolder = assets.Folder();
  player.Start();
  // Shows that the edit reached the game; without it the checks below would be looking at the
  // usual pages.
  ASSERT_EQ(player.Get<MCollection>().Items.size(), 1u);
  OpenCollection(player, 0);
  auto& screen = *Collection(player);
  EXPECT_EQ(player.Find("Pagination"), nullptr) << "page dots for one page";
  EXPECT_FALSE(screen.Owner().GetComponentInChildren<Engine::ScrollSnap>()->Scroll().Horizontal());
}

TEST(UpgradeButton, ShowsLevelAndPriceAndEndsInItsMaximum) {
  EditedAssets assets("tarnwick-upgrade");
  assets.Edit("config/UpgradesConfig.json", [](auto& config) {
    // One upgrade with two prices has three levels: 10 leads from the first to the second, 20 from
    // the second to the last.
    config["upgrades"] = nlohmann::ordered_json::parse(R"([{"upgradePrices": [10, 20]}])");
  });
  Player player;
  player.assetFolder = assets.Folder();
  player.Start();
  player.Data().Money = 100;
  // Places the button under the lobby by hand, so the test does not depend on a screen that
  // carries one.
  auto& object = Engine::AssetDatabase::Current().Instantiate(
      *Engine::AssetDatabase::Current().LoadTemplate("gui/UpgradeButton"), player.Find("LobbyScreen"));
  // Init gets the index of the upgrade. Its result is not awaited, so the short wait gives it
  // frames to finish before the texts are read.
  object.GetComponent<UpgradeButton>()->Init(0).Forget();
  player.Wait(0.1);
  auto text = [&](const std::string& path) { return object.Find(path)->GetComponent<Engine::Text>()->GetText(); };
  auto& buy = *object.Find("Buy")->GetComponent<Engine::Button>();
  EXPECT_EQ(text("Level"), "LEVEL 1");
  EXPECT_EQ(text("Buy/Price"), "10");
  EXPECT_TRUE(buy.IsInteractable());
  EXPECT_FALSE(object.Find("Max")->ActiveSelf());

  buy.OnClick.Execute();
  EXPECT_EQ(player.Data().Money.Value(), 90);
  EXPECT_EQ(text("Level"), "LEVEL 2");
  EXPECT_EQ(text("Buy/Price"), "20");
  // Buys the last level: 90 - 20 = 70. The stored level is now 2, the number of prices, so Max
  // takes the place of Buy. The label shows the stored level plus one.
  buy.OnClick.Execute();
  EXPECT_EQ(player.Data().Money.Value(), 70);
  EXPECT_EQ(text("Level"), "LEVEL 3");
  EXPECT_TRUE(object.Find("Max")->ActiveSelf());
  // The object's own Find returns inactive children too, which Player::Find would not.
  EXPECT_FALSE(object.Find("Buy")->ActiveSelf());
  EXPECT_EQ(player.Data().UpgradeLevels[0], 2);
}

TEST(DevPanel, NextLevelGoesBackToTheLobbyAndResetDeletesTheDataAndQuits) {
  Player player;
  player.Start();
  player.Data().Money = 300;
  player.Gui()->Show<DevPanel>(Zelmora::Gui::DisplayMode::Dialog);
  player.Wait(0.6);
  player.Press("NextLevel").WaitFor<LobbyScreen>();
  EXPECT_EQ(player.Data().Level.Value(), 1);
  // The label counts from 1, so stored level 1 reads "LEVEL 2".
  EXPECT_EQ(player.TextOf("Level"), "LEVEL 2");
  EXPECT_FALSE(player.IsOpen("DevPanel"));
  for (auto& call : player.device->Ads().calls) EXPECT_NE(call, "ShowInterstitial") << "no interstitial on the way";

  // Makes sure the key was stored at all; otherwise its absence after the reset would prove
  // nothing.
  ASSERT_TRUE(player.store->HasKey("Money"));
  player.Gui()->Show<DevPanel>(Zelmora::Gui::DisplayMode::Dialog);
  player.Wait(0.6);
  player.Press("Reset");
  EXPECT_TRUE(player.device->App().QuitRequested());
  // Asks the store itself, which is what the next start would read, not the manager's values in
  // memory.
  EXPECT_FALSE(player.store->HasKey("Money"));
  EXPECT_FALSE(player.store->HasKey("Level"));
}

}  // namespace
}  // namespace Play
