// Buying, selecting and keeping skins through the collection screen, also when the roulette is cut short.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "Player.h"
#include "engine/graphics/DrawListBuilder.h"
#include "engine/ui/Image.h"
#include "game/collection/MCollection.h"
#include "screens/CollectionScreen.h"
#include "screens/GameScreen.h"
#include "screens/WinScreen.h"

namespace Play {
namespace {

using Zelmora::Tarnwick::AppManagers::MCollection;
using Zelmora::Tarnwick::Gui::CollectionScreen;
using Zelmora::Tarnwick::Gui::GameScreen;

// Looked up anew on each call, because a restart replaces the device and its screens. Null when
// the screen is not on the stack.
CollectionScreen* Screen(Player& player) {
  for (auto* controller : player.Gui()->GetStack())
    if (auto* screen = dynamic_cast<CollectionScreen*>(controller)) return screen;
  return nullptr;
}

// False for a hidden button as well as for a disabled one, since Find passes over inactive
// objects.
bool BuyUsable(Player& player) {
  auto* buy = player.Find("Buy");
  auto* button = buy ? buy->GetComponent<Engine::Button>() : nullptr;
  return button && button->IsInteractable();
}

// Counts the manager's items over all pages, not the cards, so it also works with the collection
// screen closed.
int UnlockedCount(Player& player) {
  int count = 0;
  for (auto& page : player.Get<MCollection>().Items)
    for (auto& item : page) count += item->IsUnlocked;
  return count;
}

// EXPECT_TRUE and not ASSERT_TRUE, which cannot be used in a function that returns a value. The
// player is returned so that calls can be chained.
Player& OpenCollection(Player& player, int money) {
  player.Data().Money = money;
  player.Press("Collection");
  EXPECT_TRUE(player.device->PlayUntil([&] { return player.IsOpen("CollectionScreen") && Screen(player); }));
  player.Wait(0.6);
  return player;
}

TEST(Skins, BuysASkinAfterTheRouletteSelectsItAndKeepsItAcrossANewStart) {
  Player player;
  OpenCollection(player.Start(), 120);
  EXPECT_EQ(player.TextOf("Price"), "50");
  EXPECT_TRUE(BuyUsable(player));
  EXPECT_EQ(UnlockedCount(player), 1) << "fresh data owns the first skin";

  player.Press("Buy");
  // The price is taken at the click, 120 - 50 = 70, while the roulette is still running.
  EXPECT_EQ(player.Data().Money.Value(), 70);
  EXPECT_TRUE(Screen(player)->RouletteRunning());
  EXPECT_FALSE(BuyUsable(player));
  // 5000 is far above the next price of 75, so only the running roulette can account for Buy being
  // off.
  player.Data().Money = 5000;  // a change of the balance keeps Buy off
  EXPECT_FALSE(BuyUsable(player));
  Screen(player)->OpenPage(1);  // so does a turn of the page
  player.Wait(0.3);
  EXPECT_FALSE(BuyUsable(player));
  Screen(player)->OpenPage(0);

  ASSERT_TRUE(player.device->PlayUntil([&] { return !Screen(player)->RouletteRunning(); }, 10));
  player.Wait(0.2);
  EXPECT_TRUE(BuyUsable(player));
  EXPECT_EQ(UnlockedCount(player), 2);
  const int bought = player.Data().SelectedSkinId.Value();
  EXPECT_NE(bought, 0) << "the bought skin is selected";
  EXPECT_TRUE(player.Get<MCollection>().GetItem(bought)->IsUnlocked);
  EXPECT_EQ(player.TextOf("Price"), "75");

  // Selecting the first skin again by its card.
  auto& first = *Screen(player)->Views()[0][0];
  player.Data().SelectedSkinId = bought;
  first.ItemButton()->OnClick.Execute();
  EXPECT_EQ(player.Data().SelectedSkinId.Value(), 0);
  EXPECT_TRUE(first.SelectedView()->ActiveSelf());
  // The roulette may have picked this very card, so the locked case is checked only if the card is
  // still locked.
  auto& locked = *Screen(player)->Views()[0][5];
  if (!locked.IsUnlocked.Value()) {
    locked.ItemButton()->OnClick.Execute();
    EXPECT_EQ(player.Data().SelectedSkinId.Value(), 0) << "a locked card selects nothing";
  }
  // The message is built only on a failure, so front() is not called on an empty list.
  EXPECT_TRUE(player.Problems().empty()) << player.Problems().front();

  // The store outlives the device, so the values below come from what was saved: both skins, the
  // first one selected by its card, and the balance set during the roulette.
  player.Restart();
  EXPECT_EQ(UnlockedCount(player), 2);
  EXPECT_TRUE(player.Get<MCollection>().GetItem(bought)->IsUnlocked);
  EXPECT_EQ(player.Data().SelectedSkinId.Value(), 0);
  EXPECT_EQ(player.Data().Money.Value(), 5000);
}

TEST(Skins, EveryCardShowsItsOwnCharacter) {
  Player player;
  OpenCollection(player.Start(), 0);
  std::set<std::string> previews;
  for (int page = 0; page < 3; ++page) {
    Screen(player)->OpenPage(page);
    player.Wait(0.3);
    for (auto& view : Screen(player)->Views()[page]) {
      const std::string sprite = view->Owner().Find("Preview")->GetComponent<Engine::Image>()->Sprite().AssetPath();
      // Uses the folder of the running application, as the player's own assetFolder is left empty
      // here.
      EXPECT_TRUE(std::filesystem::is_regular_file(player.device->App().Settings().assetFolder / sprite)) << sprite;
      previews.insert(sprite);
    }
  }
  // Three pages of six cards. The set drops duplicates, so two cards with the same picture would
  // give fewer than 18.
  EXPECT_EQ(previews.size(), 18u);
}

// The screen fades in and out as a whole, so a cover that fades over a drawn preview would let it show through.
TEST(Skins, NoFrameOfTheCollectionsFadesShowsALockedSkin) {
  Player player;
  player.Start();
  // The pictures of the locked skins by asset path, to be compared with the textures in the draw
  // lists.
  std::set<std::string> locked;
  for (auto& page : player.Get<MCollection>().Items)
    for (auto& item : page)
      if (!item->IsUnlocked) locked.insert(item->Preview.AssetPath());
  ASSERT_FALSE(locked.empty());
  int lockedPreviews = 0, halfFaded = 0, unlockedPreviews = 0;
  // Each frame looks at the picture of the frame before.
  const int watch = player.device->App().OnStage(Engine::FrameStage::Input, [&] {
    const auto& passes = player.device->App().Static<Engine::DrawListBuilder>().Last().passes;
    bool half = false;
    // A cover between 0.3 and 0.7 alpha marks a frame in the middle of a fade. The search covers
    // all passes before the previews are counted, because a cover may be drawn in a later pass
    // than a preview.
    for (auto& pass : passes)
      for (auto& item : pass.items) half |= item.source == "Locked" && item.color.a > 0.3f && item.color.a < 0.7f;
    for (auto& pass : passes)
      for (auto& item : pass.items) {
        if (item.source != "Preview" || item.color.a <= 0) continue;
        // A locked skin counts in any frame, an owned one only in half-faded frames, where it
        // shows that previews are drawn during the fade and that the count of locked ones means
        // something.
        if (locked.contains(item.texture))
          ++lockedPreviews;
        else if (half)
          ++unlockedPreviews;
      }
    halfFaded += half;
  });
  player.Press("Collection");
  ASSERT_TRUE(player.IsOpen("CollectionScreen"));
  EXPECT_GT(halfFaded, 0) << "the opening fade was seen half-way";
  EXPECT_GT(unlockedPreviews, 0) << "the owned skin shows through the fade";
  // Kept apart so that the closing fade has to add half-faded frames of its own.
  const int opening = halfFaded;
  player.Press("Close");
  EXPECT_FALSE(player.IsOpen("CollectionScreen"));
  EXPECT_GT(halfFaded, opening) << "the closing fade was seen half-way";
  EXPECT_EQ(lockedPreviews, 0) << "a locked card showed its skin";
  // The handler refers to local variables of this test, so it is taken off before they go out of
  // scope.
  player.device->App().RemoveStage(watch);
}

TEST(Skins, AKillDuringTheRouletteKeepsThePaidSkin) {
  Player player;
  // 50 is exactly the first price, so the balance after the restart must be 0.
  OpenCollection(player.Start(), 50).Press("Buy");
  ASSERT_TRUE(Screen(player)->RouletteRunning());
  // Replaces the device in the middle of the roulette. The skin and the payment survive only if
  // both were stored before its end.
  player.Restart();
  EXPECT_EQ(UnlockedCount(player), 2);
  EXPECT_EQ(player.Data().Money.Value(), 0);
}

// Closed during the roulette, the screen leaves the roulette running: its highlight goes on moving, and at its end the
// unlock command runs; the skin paid for is stored, and the next show shows it unlocked.
TEST(Skins, ClosingDuringTheRouletteStillUnlocksAndTheNextShowShowsIt) {
  Player player;
  OpenCollection(player.Start(), 100);
  // Held from here on because a closed screen leaves the stack, and Screen would then return null.
  const Engine::Ref<CollectionScreen> screen(Screen(player));
  auto& time = player.device->App().GetTime();
  std::vector<double> unlockCommands;
  // Notes the game time of each unlock command, which gives both their number and their moment.
  player.Get<MCollection>().OnItemUnlocked.Subscribe([&](const auto&) { unlockCommands.push_back(time.GameTime()); });
  player.Press("Buy");
  ASSERT_TRUE(screen->RouletteRunning());
  // The item counts as unlocked in the manager from the purchase on, while the command and the
  // card wait for the roulette. Skin 0 is left out, as it is owned from the start.
  int bought = -1;
  for (auto& item : player.Get<MCollection>().Items[0])
    if (item->IsUnlocked && item->Id != 0) bought = item->Id;
  ASSERT_GT(bought, 0);

  player.BackKey();
  const double closed = time.GameTime();
  EXPECT_FALSE(player.IsOpen("CollectionScreen"));
  EXPECT_TRUE(screen->RouletteRunning()) << "closing stopped the roulette";
  EXPECT_TRUE(unlockCommands.empty()) << "the unlock command came before the roulette's end";
  std::set<int> highlighted;
  // Stops after ten seconds of game time, so a roulette that never ends fails the check below
  // instead of hanging the test.
  while (screen->RouletteRunning() && time.GameTime() < closed + 10) {
    player.device->Frame();
    for (auto& view : screen->Views()[0])
      if (view->SearchBorder()->GetColor().a > 0) highlighted.insert(view->Id);
  }
  ASSERT_FALSE(screen->RouletteRunning()) << "the roulette never ended";
  EXPECT_GE(highlighted.size(), 2u) << "the highlight stood still after the close";
  ASSERT_EQ(unlockCommands.size(), 1u);
  // A command sent by the close would carry a time near that of the close; one second more tells
  // the two apart.
  EXPECT_GT(unlockCommands[0], closed + 1) << "the unlock command ran at the close, not at the roulette's end";
  EXPECT_TRUE(player.Data().SkinItemsData[bought].IsUnlocked) << "the unlock is not in the saved data";
  // An open screen selects the bought skin at the end of the roulette; a closed one leaves the
  // selection alone.
  EXPECT_EQ(player.Data().SelectedSkinId.Value(), 0) << "the closed screen still selected the skin";
  EXPECT_EQ(UnlockedCount(player), 2);

  OpenCollection(player, 100);
  EXPECT_FALSE(Screen(player)->RouletteRunning());
  EXPECT_TRUE(BuyUsable(player));
  // Counts cards, not items: the first skin and the bought one must both look unlocked.
  int shownUnlocked = 0;
  for (auto& view : Screen(player)->Views()[0]) shownUnlocked += view->IsUnlocked.Value();
  EXPECT_EQ(shownUnlocked, 2);
  player.Restart();
  EXPECT_EQ(UnlockedCount(player), 2);
  EXPECT_TRUE(player.Get<MCollection>().GetItem(bought)->IsUnlocked) << "the stored unlock was lost";
}

TEST(Skins, AClosedCollectionFadesAwayAndGivesTheTouchesBack) {
  // Each way of closing gets a new player with its own store, so the second pass starts from fresh
  // data.
  for (const bool cross : {true, false}) {
    Player player;
    OpenCollection(player.Start(), 100);
    if (cross) {
      player.Press("Close");
    } else {
      player.BackKey();
    }
    player.Wait(1);
    EXPECT_FALSE(player.IsOpen("CollectionScreen"));
    EXPECT_FALSE(player.Visible("CollectionScreen")) << "the closing fade ends and the screen goes back to its pool";
    EXPECT_TRUE(player.ScreenIs("LobbyScreen"));
    // Both taps go to screen positions, so they reach the lobby and the level only if nothing of
    // the closed collection still takes touches.
    player.Press("Play").WaitFor<Zelmora::Tarnwick::Gui::GameScreen>().Tap("CallButton");
    player.WaitFor<Zelmora::Tarnwick::Gui::WinScreen>();
    EXPECT_TRUE(player.Problems().empty()) << player.Problems().front();
  }
}

TEST(Skins, TheLastLockedSkinOfAPageUnlocksAtOnceAndHidesBuy) {
  Player player;
  OpenCollection(player.Start(), 100000);
  // Five purchases for the five skins that fresh data leaves locked. The last one starts no
  // roulette, so its wait ends at once.
  for (int bought = 1; bought < 6; ++bought) {
    player.Press("Buy");
    ASSERT_TRUE(player.device->PlayUntil([&] { return !Screen(player)->RouletteRunning(); }, 10));
    player.Wait(0.2);
  }
  // The count covers all pages, so 6 also means that no skin of another page was unlocked.
  EXPECT_EQ(UnlockedCount(player), 6);
  EXPECT_FALSE(player.Visible("Buy")) << "nothing left to buy on the first page";
  Screen(player)->OpenPage(1);
  player.Wait(0.3);
  EXPECT_TRUE(player.Visible("Buy")) << "the second page has skins to buy";
}

}  // namespace
}  // namespace Play
