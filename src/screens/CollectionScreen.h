#pragma once
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "game/collection/ICollectionPages.h"
#include "game/collection/MCollection.h"
#include "game/data/MConfig.h"
#include "game/data/MData.h"
#include "gui/controllers/GuiController.h"
#include "screens/UICollectionItem.h"

namespace Zelmora::Tarnwick::Gui {

/// The skin shop: one page of skins at a time, a buy button for a random locked skin of the visible page, and the
/// roulette that runs over the page's locked skins before the bought one unlocks.
class CollectionScreen final : public ::Zelmora::Gui::GuiController, public ICollectionPages {
 public:
  static void Describe(Engine::TypeBuilder<CollectionScreen>& type);

  /// Turns to the page 0.1 seconds from now.
  void OpenPage(int id) override;
  Engine::Task<> Init() override;
  void WhenCreated() override;
  void WhenDestroyed() override;

  /// The item views, one list per page.
  const std::vector<std::vector<Engine::Ref<UICollectionItem>>>& Views() const { return _items; }
  bool RouletteRunning() const { return _rouletteRunning; }

 private:
  Engine::Task<> StartUp();
  Engine::Task<> TurnTo(int id);
  void UpdateBuyButton();
  int GetPrice(int pageNum) const;
  Engine::Task<> OnSkinBought(AppManagers::MCollection::Item item);
  void OnSkinUnlocked(const AppManagers::MCollection::Item& item);
  Engine::Task<> SkinRandomizer();
  UICollectionItem* GetItem(int id) const;
  void ShowPageDot(int page);

  Engine::AssetReference<Engine::Template> pageTemplate;
  Engine::AssetReference<Engine::Template> itemTemplate;
  Engine::AssetReference<Engine::Template> pageToggleTemplate;
  Engine::Ref<Engine::ScrollSnap> scroll;
  Engine::Ref<Engine::RectTransform> pagesParent;
  Engine::Ref<Engine::RectTransform> paginationParent;
  Engine::Ref<Engine::RectTransform> viewport;
  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::Button> buyButton;
  Engine::Ref<Engine::Text> priceText;
  Engine::Curve winAnimationSpeedCurve;

  Engine::Ref<AppManagers::MCollection> _collection;
  Engine::Ref<AppManagers::MData> _data;
  Engine::Ref<AppManagers::MConfig> _config;
  std::vector<std::vector<Engine::Ref<UICollectionItem>>> _items;
  std::vector<Engine::Ref<Engine::SceneObject>> _dots;
  Engine::CompositeDisposable _objectLifetime;  // what lasts as long as the screen object, not one show
  bool _built = false;
  // Buy stays off while it runs, whatever turns the page or changes the balance meanwhile.
  bool _rouletteRunning = false;
};

}  // namespace Zelmora::Tarnwick::Gui
