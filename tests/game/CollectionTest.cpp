// Buying skins page by page: the price, the weighted random unlock, the selected skin, and a purchase that survives
// a new start even when the reveal never finished.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <unistd.h>

#include "GameFixture.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/services/FilePreferencesStore.h"
#include "game/collection/MCollection.h"
#include "game/collection/RegisterCollectionTypes.h"
#include "game/configs/CollectionConfig.h"
#include "game/data/MData.h"

using namespace Zelmora::Tarnwick::AppManagers;

namespace Tests {

/// The managers of the test assets with three pages: 4 skins at 100 then 200, 3 skins (weights 1, 3, 1) at 10,
/// 5 skins at 300.
struct CollectionGame {
  GameFixture game;
  // Passing a store lets a second game start on what a first one saved. The frames after the
  // template is placed give its managers time to start before a test asks for them.
  explicit CollectionGame(std::shared_ptr<Engine::PreferencesStore> store = nullptr) : game(std::move(store)) {
    Engine::AssetDatabase::Current().Instantiate(*Engine::AssetDatabase::Current().LoadTemplate("CollectionManagers"));
    game.device->Frames(3);
  }
  MCollection& Collection() { return game.Get<MCollection>(); }
  MData& Data() { return game.Get<MData>(); }
  // Goes through the pages in order, and ids are numbered in that order, so the result is
  // ascending. Tests rely on this: after one purchase, entry 0 is the skin owned from the start
  // and entry 1 the bought one.
  std::vector<int> Unlocked() {
    std::vector<int> ids;
    for (auto& page : Collection().Items)
      for (auto& item : page)
        if (item->IsUnlocked) ids.push_back(item->Id);
    return ids;
  }
};

TEST(Collection, SkinsAreNumberedOverThePagesAndOnlyTheFirstIsOwnedAtFirst) {
  CollectionGame game;
  auto& items = game.Collection().Items;
  ASSERT_EQ(items.size(), 3u);
  // Ids run on over the pages of 4, 3 and 5 skins: the second page starts at 4 and the third at 7,
  // so its last skin is 7 + 4 = 11. That makes 12 skins, 11 of them locked at first, and 12 is the
  // first id that gives null.
  EXPECT_EQ(items[0][3]->Id, 3);
  EXPECT_EQ(items[1][0]->Id, 4);
  EXPECT_EQ(items[2][4]->Id, 11);
  EXPECT_EQ(items[1][1]->Weight(), 3);
  EXPECT_EQ(game.Unlocked(), (std::vector<int>{0}));
  EXPECT_EQ(game.Collection().SelectedItem.Value(), game.Collection().GetItem(0));
  EXPECT_EQ(game.Collection().GetLockedItems().size(), 11u);
  EXPECT_EQ(game.Collection().GetItem(12), nullptr);
}

TEST(Collection, APurchasePaysThePagePriceAndStoresTheSkinAtOnce) {
  auto store = std::make_shared<Engine::MemoryPreferencesStore>();
  {
    CollectionGame game(store);
    std::vector<int> bought;
    game.Collection().OnItemBought.Subscribe([&](const MCollection::Item& item) { bought.push_back(item->Id); });

    // 150 would pay the first price of 100 but not the second of 200. The refusal shows that the
    // price is picked by the number of skins owned on the page, and that the free first skin
    // counts.
    game.Data().Money = 150;
    game.Collection().BuyRandomSkinItem.Execute(0);  // one of four owned: the second price, 200
    EXPECT_EQ(game.Data().Money.Value(), 150);
    EXPECT_TRUE(bought.empty());

    game.Data().Money = 250;
    game.Collection().BuyRandomSkinItem.Execute(0);
    EXPECT_EQ(game.Data().Money.Value(), 50);
    ASSERT_EQ(bought.size(), 1u);
    // The draw is random, so just the range is certain: ids 1 to 3 are the locked skins of the
    // first page.
    EXPECT_GE(bought[0], 1);
    EXPECT_LE(bought[0], 3);
    EXPECT_TRUE(game.Data().SkinItemsData[bought[0]].IsUnlocked) << "stored before the screen's reveal";

    // The selection is made through the data's id, and the collection's SelectedItem follows it.
    game.Data().SelectedSkinId = bought[0];
    EXPECT_EQ(game.Collection().SelectedItem.Value()->Id, bought[0]);
    // The screen is closed during the reveal: OnItemUnlocked never comes.
  }
  // The first game has ended with its block, so what this one knows comes from the shared store.
  CollectionGame again(store);
  EXPECT_EQ(again.Data().Money.Value(), 50);
  EXPECT_EQ(again.Unlocked().size(), 2u);
  EXPECT_EQ(again.Collection().SelectedItem.Value()->Id, again.Unlocked()[1]);
  EXPECT_EQ(again.game.CountProblems(), 0);
}

TEST(Collection, AFullPageSellsNothingAndTheLastPriceRepeats) {
  CollectionGame game;
  game.Data().Money = 1000;
  // One of the four skins is owned, so three purchases fill the page. The page has two prices, and
  // the second and third purchase both use the last one.
  for (int i = 0; i < 3; ++i) game.Collection().BuyRandomSkinItem.Execute(0);
  EXPECT_EQ(game.Data().Money.Value(), 1000 - 200 * 3) << "from the second skin on, 200 each";
  int bought = 0;
  // Subscribed after the three successful purchases, so the counter sees just the attempt on the
  // full page.
  game.Collection().OnItemBought.Subscribe([&](const MCollection::Item&) { ++bought; });
  game.Collection().BuyRandomSkinItem.Execute(0);
  EXPECT_EQ(bought, 0);
  EXPECT_EQ(game.Data().Money.Value(), 400);
  // Pages are counted from 0, so with three pages index 3 is the first that does not exist. It
  // throws, while a full page is refused quietly.
  EXPECT_THROW(game.Collection().BuyRandomSkinItem.Execute(3), std::out_of_range);
}

TEST(Collection, TheUnlockFollowsTheWeights) {
  // Page 2 holds weights 1, 3, 1: the middle skin comes first three times in five.
  CollectionGame game;
  int middle = 0, runs = 500;
  for (int run = 0; run < runs; ++run) {
    // Exactly the price of one skin on this page, set anew because the run before has spent it.
    game.Data().Money = 10;
    game.Collection().BuyRandomSkinItem.Execute(1);
    middle += game.Collection().GetItem(5)->IsUnlocked;
    // Locks the page again, so that each run draws from the same three skins. Without this the
    // later runs would find fewer skins to draw and the share would mean nothing.
    for (auto& item : game.Collection().Items[1]) item->IsUnlocked = false;
  }
  // The expected share is 3 / (1 + 3 + 1) = 0.6. Over 500 runs its standard deviation is about
  // 0.022, so the tolerance of 0.08 is more than three and a half deviations and a chance failure
  // is rare.
  EXPECT_NEAR(middle / static_cast<double>(runs), 0.6, 0.08);
}

TEST(Collection, APageWhoseLockedSkinsAreNeverDrawnKeepsTheCoins) {
  // Page 2 with its two weight-1 skins owned and the weight-3 one set to 0: nothing can be drawn.
  CollectionGame game;
  game.Collection().GetItem(4)->IsUnlocked = true;
  game.Collection().GetItem(6)->IsUnlocked = true;
  game.Collection().GetItem(5)->ItemWeight = 0;
  int bought = 0;
  game.Collection().OnItemBought.Subscribe([&](const MCollection::Item&) { ++bought; });
  // More than the page's price of 10, so the refusal cannot come from a lack of coins.
  game.Data().Money = 50;
  game.Collection().BuyRandomSkinItem.Execute(1);
  EXPECT_EQ(game.Data().Money.Value(), 50);
  EXPECT_EQ(bought, 0);
  EXPECT_FALSE(game.Collection().GetItem(5)->IsUnlocked);
  EXPECT_FALSE(game.Data().SkinItemsData[5].IsUnlocked);
  // The log counts pages from 0, so the second page appears as page 1.
  EXPECT_EQ(game.game.CountLogs("Page 1 has no locked skin with a positive weight", Engine::LogType::Warning), 1);
}

TEST(Collection, OpeningIfAvailableShowsTheFirstAffordablePage) {
  CollectionGame game;
  game.Collection().OpenIfAvailable.Execute();
  EXPECT_TRUE(game.game.gui.shown.empty()) << "nothing is affordable";
  // 10 coins pay for the second page alone: the first asks 200 with one skin owned, and the third
  // 300.
  game.Data().Money = 10;
  game.Collection().OpenIfAvailable.Execute();
  ASSERT_EQ(game.game.gui.ShownNames(), (std::vector<std::string>{"CollectionScreen"}));
  EXPECT_EQ(game.game.gui.shown[0].mode, Zelmora::Gui::DisplayMode::Screen);
}

TEST(Collection, APurchaseSurvivesTheGameBeingKilledDuringTheReveal) {
  auto root = std::filesystem::temp_directory_path() / ("tarnwick-collection-" + std::to_string(::getpid()));
  auto folder = root / "killed";
  std::filesystem::create_directories(folder);
  int bought = -1;
  {
    // This store writes into root, while the copy below goes into a folder of its own. Whatever
    // the first game still saves while it ends cannot reach the file that the second game reads.
    auto store = std::make_shared<Engine::FilePreferencesStore>(root);
    CollectionGame game(store);
    store->AttachTo(game.game.device->App());
    // Exactly the price of the second skin, so the new start must find 0 coins together with the
    // bought skin: payment and purchase have to be saved together.
    game.Data().Money = 200;
    game.Collection().OnItemBought.Subscribe([&](const MCollection::Item& item) { bought = item->Id; });
    game.Collection().BuyRandomSkinItem.Execute(0);
    game.game.device->Play(1.2);  // past the store's save delay, still in the reveal
    // What a killed process leaves behind: the file as it is now.
    std::filesystem::copy_file(store->File(), folder / "preferences.json");
  }
  // Stays at -1 if no purchase was made, and then there is nothing to look for in the second game.
  ASSERT_GE(bought, 1);
  CollectionGame again(std::make_shared<Engine::FilePreferencesStore>(folder));
  EXPECT_EQ(again.Data().Money.Value(), 0);
  EXPECT_EQ(again.Unlocked(), (std::vector<int>{0, bought}));
  std::filesystem::remove_all(root);
}

TEST(Collection, TheShippedPagesHoldEighteenDifferentSkinsAtRisingPrices) {
  Engine::HeadlessDevice device;
  Game::RegisterTypes(device.App());
  std::set<std::string> previews;
  // Carries the first price from page to page. Each page must start dearer than the one before,
  // and the first must cost more than 0.
  int firstPrice = 0;
  for (int page = 1; page <= 3; ++page) {
    auto config = Engine::AssetDatabase::Current().LoadConfig<Zelmora::Tarnwick::Configs::CollectionConfig>(
        "config/CollectionPage" + std::to_string(page));
    ASSERT_EQ(config->skinItemConfigs.size(), 6u);
    for (auto& skin : config->skinItemConfigs) {
      EXPECT_GE(skin.weight, 1);
      previews.insert(skin.preview.path);
    }
    EXPECT_GT(config->GetSkinItemPrice(0), firstPrice);
    firstPrice = config->GetSkinItemPrice(0);
  }
  // The set drops duplicates, so 3 pages of 6 skins give 18 only when no preview is used twice.
  EXPECT_EQ(previews.size(), 18u);
}

}  // namespace Tests
