// The cheat button, its menu over the whole cheat tree, and the developer panel, played through their controls.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "Player.h"
#include "engine/input/RawInput.h"
#include "engine/services/FilePreferencesStore.h"
#include "game/quality/CQM.h"
#include "screens/CheatsScreen.h"
#include "screens/DevPanel.h"
#include "screens/LobbyScreen.h"

namespace Play {
namespace {

using Zelmora::Tarnwick::Gui::CheatItemView;
using Zelmora::Tarnwick::Gui::CheatMenu;
using Zelmora::Tarnwick::Gui::CheatsScreen;

// Drives the cheat menu and the developer panel through a Player that starts the game, taps
// controls and lets time pass, then checks the saved values, the log and what is on screen. Menu
// entries are found by their visible title: Titles reads them, TapEntry works out where one is on
// the screen and taps there, and Type feeds the text that an input cheat waits for. These helpers
// look the menu up anew on each call, because a cheat or the button may have closed it and a later
// press creates another one.
CheatMenu* Menu() {
  for (auto* menu : Engine::Application::Current().FindComponents<CheatMenu>())
    if (!menu->Owner().IsDestroyed()) return menu;
  return nullptr;
}

// The list follows the order of the menu's views, with the way back first on an inner level. Empty
// view slots are passed over, and without an open menu the list is empty.
std::vector<std::string> Titles() {
  std::vector<std::string> titles;
  if (auto* menu = Menu())
    for (auto& view : menu->Views())
      if (view) titles.push_back(view->Owner().GetComponentInChildren<Engine::Text>()->GetText());
  return titles;
}

/// Taps the entry with that title where the screen shows it.
void TapEntry(Player& player, const std::string& title) {
  // A failed assertion here leaves this helper but not the calling test, which carries on with its
  // next line.
  auto* menu = Menu();
  ASSERT_NE(menu, nullptr);
  for (auto& view : menu->Views()) {
    if (!view || view->Owner().GetComponentInChildren<Engine::Text>()->GetText() != title) continue;
    auto* rect = view->GetComponent<Engine::RectTransform>();
    auto corners = rect->CanvasCorners();
    auto* scaler = rect->RootCanvas()->GetComponent<Engine::CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFor({Engine::Screen::Width(), Engine::Screen::Height()}) : 1;
    // Two opposite corners give the entry's centre in canvas units, and the scale turns it into
    // screen pixels: a centre of (540, 960) at a scale of 0.5 is tapped at (270, 480).
    player.device->Tap((corners[0] + corners[2]) * 0.5f * scale);
    player.Wait(0.2);
    // Leaves at once, since the tap may have replaced the views this loop is walking through.
    return;
  }
  FAIL() << "no entry " << title;
}

// The text gets a frame of its own before Return, so that it is in the field when Return submits
// it. The assignments replace what was waiting in the queue, and an input field must already be
// open.
void Type(Player& player, const std::string& text) {
  auto& queue = player.device->App().Static<Engine::RawInputQueue>();
  queue.text = text;
  player.device->Frame();
  queue.keys = {{Engine::Key::Return, true}, {Engine::Key::Return, false}};
  player.Wait(0.2);
}

// Compares whole messages, so spaces and capitals count.
bool Logged(const std::string& line) {
  for (auto& message : Engine::Logger::Recorded())
    if (message.text == line) return true;
  return false;
}

TEST(Cheats, TheButtonOpensAndClosesTheMenuThatWalksTheTree) {
  Player player;
  player.Start();
  player.Press("CheatButton");
  ASSERT_NE(Menu(), nullptr);
  // Titles are matched letter for letter. The first C in "[ РЕCУРСЫ ]" is the Latin letter, so
  // copy these strings rather than typing them again.
  EXPECT_EQ(Titles(),
            (std::vector<std::string>{"[ БОЙ ]", "[ ПРОГРЕСС ]", "[ РЕCУРСЫ ]", "[ СКИНЫ ]", "Удалить аккаунт"}));
  TapEntry(player, "[ БОЙ ]");
  EXPECT_EQ(Titles(),
            (std::vector<std::string>{"<< НАЗАД <<", "Пропустить подготовку", "[ Результат ]", "[ Сменить оружие ]"}));
  TapEntry(player, "[ Результат ]");
  // On a deeper level the way back carries the name of the group above it, while one level below
  // the root it is the general "<< НАЗАД <<".
  EXPECT_EQ(Titles(), (std::vector<std::string>{"<< БОЙ <<", "Победа", "Поражение", "Ничья"}));
  TapEntry(player, "<< БОЙ <<");
  TapEntry(player, "[ Сменить оружие ]");
  EXPECT_EQ(Titles(), (std::vector<std::string>{"<< БОЙ <<", "Слот 1", "Слот 2"}));
  TapEntry(player, "Слот 1");
  EXPECT_EQ(Menu(), nullptr) << "a cheat closes the menu";

  player.Press("CheatButton");
  EXPECT_EQ(Titles().size(), 5u) << "a new menu starts at the root";
  TapEntry(player, "[ СКИНЫ ]");
  EXPECT_EQ(Titles(), (std::vector<std::string>{"<< НАЗАД <<", "Открыть все"}));
  player.Press("CheatButton");
  EXPECT_EQ(Menu(), nullptr) << "the button closes an open menu";
  // The message after << is built only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(player.Problems().empty()) << player.Problems().front();
}

TEST(Cheats, CoinsByTheFixedAmountAndByTypedTextStopAtTheLimits) {
  Player player;
  player.Start().Press("CheatButton");
  TapEntry(player, "[ РЕCУРСЫ ]");
  TapEntry(player, "Добавить 500 Монет");
  EXPECT_EQ(player.Data().Money.Value(), 500);
  EXPECT_TRUE(Logged("Execute cheat: Добавить 500 Монет"));
  EXPECT_EQ(Menu(), nullptr);

  player.Press("CheatButton");
  // Locks the menu so that it stays open after a cheat; the next steps run several cheats in the
  // same menu.
  Menu()->OnLockMenu();
  TapEntry(player, "[ РЕCУРСЫ ]");
  TapEntry(player, "Добавить 500 Монет");
  ASSERT_NE(Menu(), nullptr) << "the lock keeps the menu open";
  EXPECT_EQ(player.Data().Money.Value(), 1000);

  TapEntry(player, "Добавить N Монет");
  // An entry with N does not run at once but opens the input block and waits for the typed amount.
  ASSERT_TRUE(Menu()->InputBlock()->ActiveSelf());
  Type(player, " 250 ");
  EXPECT_EQ(player.Data().Money.Value(), 1250);
  // The spaces around the number are accepted when it is read, yet the log keeps the text as
  // typed: of the two spaces after "with", one belongs to the message and one to the input.
  EXPECT_TRUE(Logged("Execute cheat: Добавить N Монет with  250 "));

  TapEntry(player, "Добавить N Монет");
  // Not a number, so the coins must stay at 1250. This logs a problem on purpose, which is why the
  // test does not end with the usual check for an empty list.
  Type(player, "сто");
  EXPECT_EQ(player.Data().Money.Value(), 1250);
  EXPECT_EQ(Menu(), nullptr) << "a failed input cheat closes even a locked menu";
  EXPECT_FALSE(player.Problems().empty()) << "the failure is logged";

  // Adding 500 would pass the largest int by 400, so the sum must stop at the limit instead of
  // wrapping round to a negative amount.
  player.Data().Money = std::numeric_limits<int>::max() - 100;
  player.Press("CheatButton");
  TapEntry(player, "[ РЕCУРСЫ ]");
  TapEntry(player, "Добавить 500 Монет");
  EXPECT_EQ(player.Data().Money.Value(), std::numeric_limits<int>::max());
  player.Data().Money = std::numeric_limits<int>::min() + 5;
  player.Press("CheatButton");
  TapEntry(player, "[ РЕCУРСЫ ]");
  TapEntry(player, "Добавить N Монет");
  // The smallest int as the typed amount, added to a balance 5 above the minimum, tries the lower
  // limit in the same way.
  Type(player, "-2147483648");
  EXPECT_EQ(player.Data().Money.Value(), std::numeric_limits<int>::min());
}

TEST(Cheats, LevelJumpsGoBackToTheLobbyAndNeverBelowTheFirstLevel) {
  Player player;
  player.Start().Press("CheatButton");
  TapEntry(player, "[ ПРОГРЕСС ]");
  TapEntry(player, "Пред. уровень");
  // A level jump leads back to the lobby, and the next press needs the lobby's button to be there.
  player.WaitFor<Zelmora::Tarnwick::Gui::LobbyScreen>();
  // The level counts from 0 and a new player stands on the first one, so going back has to leave
  // it at 0.
  EXPECT_EQ(player.Data().Level.Value(), 0);
  player.Press("CheatButton");
  TapEntry(player, "[ ПРОГРЕСС ]");
  TapEntry(player, "След. уровень");
  player.WaitFor<Zelmora::Tarnwick::Gui::LobbyScreen>();
  EXPECT_EQ(player.Data().Level.Value(), 1);
  // The label counts from 1, so the stored level 1 reads "LEVEL 2".
  EXPECT_EQ(player.TextOf("Level"), "LEVEL 2");
  for (auto& call : player.device->Ads().calls) EXPECT_NE(call, "ShowInterstitial") << "no interstitial on the way";
  EXPECT_TRUE(player.Problems().empty()) << player.Problems().front();
}

TEST(Cheats, DeletingTheAccountRemovesTheSavedDataAndItsBackupAndQuits) {
  const auto folder = std::filesystem::temp_directory_path() / "tarnwick-cheat-account";
  // The folder has a fixed name, so remains of an interrupted run are cleared before the start.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    Player player;
    auto store = std::make_shared<Engine::FilePreferencesStore>(folder);
    // Handed over before Start, so that the game runs on the files in this folder.
    player.store = store;
    player.Start();
    player.Data().Money = 300;
    player.Data().Level = 3;
    store->Flush();
    // A changed value and a second flush leave a backup beside the main file. The assertion below
    // makes sure it exists, as otherwise its absence after the cheat would prove nothing.
    player.Data().Money = 400;
    store->Flush();
    ASSERT_TRUE(std::filesystem::exists(folder / "preferences.json.bak"));

    player.Press("CheatButton");
    TapEntry(player, "Удалить аккаунт");
    EXPECT_TRUE(player.device->App().QuitRequested());
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json.bak"));
    EXPECT_FALSE(store->HasKey("Money"));
    EXPECT_FALSE(store->HasKey("Level"));
    // Ends the app inside this block, so that data written back during its shutdown would be found
    // by the reread below.
    player.device.reset();
  }
  // A second store on the same folder shows what is on the disk, not what the first one held in
  // memory.
  Engine::FilePreferencesStore reread(folder);
  EXPECT_FALSE(reread.HasKey("Money"));
  EXPECT_FALSE(reread.HasKey("Level"));
  EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json.bak"));
  std::filesystem::remove_all(folder);
}

TEST(DevPanel, CyclesTheQualityAndMovesLevelsAndCoins) {
  // Declared before the player so that it outlives it: the handler below refers to it and is not
  // unsubscribed.
  int changes = 0;
  Player player;
  player.Start();
  auto contract = Kestrine::Common::Modules::Modules::All().Resolve<Zelmora::GameGraphics::CQM>();
  ASSERT_TRUE(contract && contract->QualityManager.Value());
  auto* quality = contract->QualityManager.Value();
  // Set before subscribing, so this change is not counted; from High the four presses give Ultra,
  // Low, Medium and High again, four changes in all.
  quality->SetQuality(Zelmora::GameGraphics::Quality::High);  // so that the cycle passes its end
  quality->OnQualityChanged().Subscribe([&](auto&&...) { ++changes; });
  player.Gui()->Show<Zelmora::Tarnwick::Gui::DevPanel>(Zelmora::Gui::DisplayMode::Dialog);
  player.Wait(0.6);
  // Collects the panel's label and the manager's value side by side, starting with the state
  // before the first press, so a label that runs ahead of the real setting is noticed.
  std::vector<std::string> shown{player.TextOf("Value")}, set{QualityName(quality->Quality())};
  for (int i = 0; i < 4; ++i) {
    player.Press("Quality");
    shown.push_back(player.TextOf("Value"));
    set.push_back(QualityName(quality->Quality()));
  }
  const std::vector<std::string> cycle{"High", "Ultra", "Low", "Medium", "High"};
  EXPECT_EQ(shown, cycle);
  EXPECT_EQ(set, cycle) << "each press sets the next quality";
  EXPECT_EQ(changes, 4);
  player.Press("AddMoney");
  EXPECT_EQ(player.Data().Money.Value(), 500);
  player.Press("PreviousLevel");
  EXPECT_EQ(player.Data().Level.Value(), 0);
}

TEST(DevPanel, ClosesOnceAndFadesAway) {
  Player player;
  player.Start();
  player.Gui()->Show<Zelmora::Tarnwick::Gui::DevPanel>(Zelmora::Gui::DisplayMode::Dialog);
  player.Wait(0.6);
  // Looked up inside the panel, so that a control of the same name on another screen is not taken.
  auto* close = player.Find("DevPanel")->Find("Close");
  ASSERT_NE(close, nullptr);
  // Worked out while the panel is still there, because the second tap comes after it has gone.
  const auto at = player.ScreenCentre(*close);
  player.device->Tap(at);
  player.Wait(1);
  EXPECT_FALSE(player.Visible("DevPanel"));
  player.device->Tap(at);  // where the cross was: the lobby's, not a second close
  player.Wait(0.3);
  EXPECT_TRUE(player.Problems().empty()) << player.Problems().front();
}

}  // namespace
}  // namespace Play
