#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "foundation/managers/Manager.h"
#include "game/data/CollectionItem.h"
#include "gui/manager/CGUI.h"

namespace Zelmora::Tarnwick::AppManagers {

class MConfig;
class MData;

/// The skins for sale, page by page: a purchase pays the page's price for its next skin and unlocks one of its locked
/// skins at random, by weight. The purchase and the unlock are stored together, when the purchase is made; the
/// collection screen reveals the skin afterwards.
class MCollection final : public Kestrine::Common::ManagersCore::Manager<MCollection> {
 public:
  using Item = std::shared_ptr<CollectionItem>;
  using Page = Engine::ReactiveCollection<Item>;

  /// Buys a random locked skin of the page with this index.
  Engine::ReactiveCommand<int> BuyRandomSkinItem;
  /// Opens the collection on the first page whose next skin the player can afford.
  Engine::ReactiveCommand<> OpenIfAvailable;
  /// One collection per page, in page order.
  std::deque<Page> Items;
  /// The item the player wears (MData.SelectedSkinId), or nullptr.
  Engine::ReactiveProperty<Item> SelectedItem;
  /// Raised with the bought item once the purchase is stored; the collection screen reveals it.
  Engine::ReactiveCommand<Item> OnItemBought;
  /// Executed by the collection screen when the reveal is over.
  Engine::ReactiveCommand<Item> OnItemUnlocked;

  /// The first item with this Id, pages in order; nullptr when there is none.
  Item GetItem(int id) const;
  /// Every locked item, pages in order, items in page order.
  std::vector<Item> GetLockedItems() const;

 protected:
  Engine::Task<> ManagerInitialization() override;

 private:
  void InitSkins();
  void OnBuyRandomSkinItem(int pageNum);
  void OpenIfEnoughMoney();
  int GetPrice(int pageNum) const;

  Engine::Ref<MConfig> _config;
  Engine::Ref<MData> _data;
  std::shared_ptr<::Zelmora::Gui::CGUI> _guiManager;
};

}  // namespace Zelmora::Tarnwick::AppManagers
