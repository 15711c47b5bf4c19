/*
 * Builds the skin items from the configured pages and the saved unlock flags, then answers
 * purchase and open requests that arrive as commands. A purchase checks the page's price against
 * the player's money, draws a locked skin by weight, takes the payment, has the data manager
 * record the unlock and only then announces the bought item. The items are shared pointers, so an
 * unlock made here shows at once in the page lists and in the next price.
 */
#include "game/collection/MCollection.h"

#include "engine/reactive/Streams.h"
#include "foundation/contracts/Container.h"
#include "foundation/extensions/WeightExtension.h"
#include "foundation/managers/Managers.h"
#include "game/collection/CollectionScreenType.h"
#include "game/collection/ICollectionPages.h"
#include "game/data/MConfig.h"
#include "game/data/MData.h"
#include "gui/controllers/GuiControllerBase.h"

namespace Zelmora::Tarnwick::AppManagers {

using Kestrine::Common::ManagersCore::Managers;

Engine::Task<> MCollection::ManagerInitialization() {
  _config = co_await Managers::ResolveAsync<MConfig>();
  _data = co_await Managers::ResolveAsync<MData>();
  _guiManager = co_await Engine::ToTask(Kestrine::Common::Modules::Modules::All().ResolveAsync<::Zelmora::Gui::CGUI>());
  // Checked before anything is subscribed, because the handlers below use these references without
  // testing them.
  if (!_config || !_data || !_guiManager) {
    LogError("Couldn't initialize: the configuration, data or GUI is missing");
    AbortRegistration();
    co_return;
  }

  // The pages must exist before the selected skin is followed, since GetItem searches them.
  InitSkins();

  BuyRandomSkinItem.Subscribe([this](int page) { OnBuyRandomSkinItem(page); }).AddTo(LifetimeDisposables);
  OpenIfAvailable.Subscribe([this] { OpenIfEnoughMoney(); }).AddTo(LifetimeDisposables);
  // The same data command already ran at the purchase, so a bought item reaches it again when its
  // reveal ends.
  OnItemUnlocked.Subscribe([this](const Item& item) { _data->OnItemUnlocked.Execute(item); })
      .AddTo(LifetimeDisposables);
  // An id that matches no item leaves SelectedItem null.
  _data->SelectedSkinId.Subscribe([this](int id) { SelectedItem = GetItem(id); }).AddTo(LifetimeDisposables);
}

void MCollection::InitSkins() {
  Items.clear();
  // Ids run on across pages: if the first page has 9 skins, the second starts at id 9. The saved
  // flags are looked up by this id, so adding or moving a skin in an earlier page shifts the saved
  // state of those after it.
  int id = 0;
  for (auto& page : _config->CollectionPages()) {
    auto& items = Items.emplace_back();
    for (auto& skin : page->skinItemConfigs) {
      auto item = std::make_shared<CollectionItem>();
      item->Id = id;
      item->Preview = skin.preview;
      item->ItemWeight = skin.weight;
      item->IsUnlocked = _data->SkinItemsData[id].IsUnlocked;
      items.Add(std::move(item));
      ++id;
    }
  }
}

MCollection::Item MCollection::GetItem(int id) const {
  for (auto& page : Items)
    for (auto& item : page)
      if (item->Id == id) return item;
  return nullptr;
}

std::vector<MCollection::Item> MCollection::GetLockedItems() const {
  std::vector<Item> locked;
  for (auto& page : Items)
    for (auto& item : page)
      if (!item->IsUnlocked) locked.push_back(item);
  return locked;
}

// The price depends on how many of the page's skins are already unlocked, not on which ones; a
// page index out of range throws.
int MCollection::GetPrice(int pageNum) const {
  int unlocked = 0;
  for (auto& item : Items.at(pageNum)) unlocked += item->IsUnlocked;
  return _config->CollectionPages().at(pageNum)->GetSkinItemPrice(unlocked);
}

void MCollection::OnBuyRandomSkinItem(int pageNum) {
  std::vector<Item> locked;
  for (auto& item : Items.at(pageNum))
    if (!item->IsUnlocked) locked.push_back(item);
  int price = GetPrice(pageNum);
  // Money equal to the price is enough. A full page or too little money ends the request silently.
  if (locked.empty() || _data->Money.Value() < price) return;

  int lockedWeight = 0;
  // Weights 0 and 0 add up to 0 and stop the purchase below, while 0 and 3 let it go on.
  for (auto& item : locked) lockedWeight += item->Weight();
  if (lockedWeight <= 0) {
    // Only skins that are never drawn are left: the coins stay with the player.
    LogWarning("Page " + std::to_string(pageNum) + " has no locked skin with a positive weight");
    return;
  }

  Item item = Kestrine::Common::Extensions::WeightExtension::GetRandomWeight(locked);
  _data->Money = _data->Money.Value() - price;
  // Set before the commands run, so their handlers already see the item as unlocked.
  item->IsUnlocked = true;
  // Stored with the payment, so that leaving before the reveal ends loses nothing that was paid for.
  _data->OnItemUnlocked.Execute(item);
  OnItemBought.Execute(item);
}

void MCollection::OpenIfEnoughMoney() {
  if (GetLockedItems().empty()) return;
  for (int page = 0; page < static_cast<int>(Items.size()); ++page) {
    // With prices 500 and 300 and 350 coins, page 0 is passed over and page 1 opens.
    if (_data->Money.Value() < GetPrice(page)) continue;
    _guiManager->GuiManager.Value()->Show(::Zelmora::Gui::GuiType::Of<Gui::CollectionScreen>(),
                                          ::Zelmora::Gui::DisplayMode::Screen,
                                          [page](::Zelmora::Gui::GuiControllerBase& screen) {
                                            // The screen's class is only declared here, so the
                                            // page is handed over through the interface; a screen
                                            // without it still opens, but turns to no page.
                                            if (auto* pages = dynamic_cast<ICollectionPages*>(&screen))
                                              pages->OpenPage(page);
                                          });
    return;
  }
}

}  // namespace Zelmora::Tarnwick::AppManagers
