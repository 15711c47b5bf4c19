/*
 * Builds the skin pages once per screen object and binds the controls in Init. StartUp, launched
 * from WhenCreated, resolves the managers, fills the views and dots in page order and sets _built;
 * Init waits for that flag before it touches any of them. A purchase travels through the
 * collection: the buy button executes BuyRandomSkinItem, OnItemBought starts the roulette, and
 * only then does OnItemUnlocked reveal and select the skin. UpdateBuyButton is the common end of
 * page turns, money changes and unlocks.
 */
#include "screens/CollectionScreen.h"

#include <string>

#include "engine/async/Wait.h"
#include "engine/ui/LayoutRebuilder.h"
#include "foundation/extensions/IListExtension.h"
#include "foundation/managers/Managers.h"
#include "foundation/scene/SceneObjectExtensions.h"
#include "game/configs/CollectionConfig.h"
#include "game/feedback/Sound.h"
#include "game/feedback/Vibrations.h"
#include "screens/RequiredTemplate.h"

namespace Zelmora::Tarnwick::Gui {

using Kestrine::Common::ManagersCore::Managers;
using Item = AppManagers::MCollection::Item;

namespace {
void ClickFeedback() {
  AppManagers::Vibrations::PlayVibration(Configs::VibrationsTypes::UIButtonClick);
  AppManagers::Sound::PlaySound(Configs::SoundTypes::UIButtonClick);
}
}  // namespace

void CollectionScreen::Describe(Engine::TypeBuilder<CollectionScreen>& type) {
  type.Base<::Zelmora::Gui::GuiController>()
      .Field("pageTemplate", &CollectionScreen::pageTemplate)
      .Field("itemTemplate", &CollectionScreen::itemTemplate)
      .Field("pageToggleTemplate", &CollectionScreen::pageToggleTemplate)
      .Field("scroll", &CollectionScreen::scroll)
      .Field("pagesParent", &CollectionScreen::pagesParent)
      .Field("paginationParent", &CollectionScreen::paginationParent)
      .Field("viewport", &CollectionScreen::viewport)
      .Field("closeButton", &CollectionScreen::closeButton)
      .Field("buyButton", &CollectionScreen::buyButton)
      .Field("priceText", &CollectionScreen::priceText)
      .Field("winAnimationSpeedCurve", &CollectionScreen::winAnimationSpeedCurve);
}

void CollectionScreen::WhenCreated() {
  GuiController::WhenCreated();
  StartUp().Forget();
}

void CollectionScreen::WhenDestroyed() {
  _objectLifetime.Clear();
  GuiController::WhenDestroyed();
}

Engine::Task<> CollectionScreen::StartUp() {
  _config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
  _data = co_await Managers::ResolveAsync<AppManagers::MData>();
  _collection = co_await Managers::ResolveAsync<AppManagers::MCollection>();
  if (!_config || !_data || !_collection) co_return;
  // Checked before anything is built, so that a broken template leaves no half-filled pages behind.
  auto& dotTemplate = RequiredTemplate(pageToggleTemplate, "CollectionScreen.pageToggleTemplate");
  auto& pageCopy = RequiredTemplate(pageTemplate, "CollectionScreen.pageTemplate");
  auto& viewTemplate = RequiredTemplate<UICollectionItem>(itemTemplate, "CollectionScreen.itemTemplate");

  _items.clear();
  for (auto& page : _collection->Items) {
    _dots.emplace_back(&::SceneObjectExtensions::InstantiateInParent(dotTemplate, paginationParent->Owner()));
    auto& views = _items.emplace_back();
    auto& pageObject = ::SceneObjectExtensions::InstantiateInParent(pageCopy, pagesParent->Owner());
    for (auto& item : page) {
      auto& view = *::SceneObjectExtensions::InstantiateInParent<UICollectionItem>(viewTemplate, pageObject);
      // The click handler copies the data reference and the id, so it needs neither the screen nor
      // the loop's item when it runs later.
      auto data = _data;
      const int id = item->Id;
      view.Init(id, item->Preview, [data, id] { data->SelectedSkinId = id; }).Forget();
      views.emplace_back(view);
    }
  }
  // With a single page there is nothing to swipe to, so scrolling and the dots are both switched
  // off.
  if (_collection->Items.size() <= 1) {
    scroll->Scroll().SetHorizontal(false);
    paginationParent->Owner().SetActive(false);
  }
  scroll->UpdateLayout();
  // Kept in the object's lifetime rather than with the button bindings, because StartUp runs only
  // once, from WhenCreated.
  scroll->OnPageChanged
      .Subscribe([this](int page) {
        UpdateBuyButton();
        ShowPageDot(page);
      })
      .AddTo(_objectLifetime);
  // The starting page's dot is lit directly, without waiting for a first page change.
  ShowPageDot(scroll->CurrentPage());
  // Set last, because it releases Init, which reads the views and the scroll.
  _built = true;
}

Engine::Task<> CollectionScreen::Init() {
  co_await GuiController::Init();
  while (!_built) co_await Engine::NextFrame();

  _collection->OnItemBought.Subscribe([this](const Item& item) { OnSkinBought(item).Forget(); })
      .AddTo(ButtonBindings());
  _collection->OnItemUnlocked.Subscribe([this](const Item& item) { OnSkinUnlocked(item); }).AddTo(ButtonBindings());
  closeButton->OnClick
      .Subscribe([this] {
        ClickFeedback();
        Close();
      })
      .AddTo(ButtonBindings());
  buyButton->OnClick
      .Subscribe([this] {
        ClickFeedback();
        _collection->BuyRandomSkinItem.Execute(scroll->CurrentPage());
      })
      .AddTo(ButtonBindings());
  _data->Money.Subscribe([this](int) { UpdateBuyButton(); }).AddTo(ButtonBindings());

  // The views were built earlier, so their lock state is read from the collection again here; a
  // view whose id has no item keeps its state.
  for (auto& page : _items)
    for (auto& view : page)
      if (auto item = _collection->GetItem(view->Id)) view->IsUnlocked = item->IsUnlocked;
  const auto& selected = _collection->SelectedItem.Value();
  // Forced, so that subscribers hear of the selection even when the id has not changed. With no
  // selected item the stored id is announced again.
  _data->SelectedSkinId.SetValueAndForceNotify(selected ? selected->Id : _data->SelectedSkinId.Value());

  // The viewport takes the height of the first item's parent and keeps its own width. With no
  // pages, or an empty first page, its size is left alone.
  if (auto* container = _items.empty() || _items.front().empty() ? nullptr : _items.front().front()->Owner().Parent())
    if (auto* rect = container->GetComponent<Engine::RectTransform>())
      viewport->SetSizeDelta({viewport->SizeDelta().x, rect->LocalRect().height});
  UpdateBuyButton();
}

void CollectionScreen::OpenPage(int id) { TurnTo(id).Forget(); }

// The delay lets OpenPage return at once; the scroll moves only when the 0.1 seconds are over.
Engine::Task<> CollectionScreen::TurnTo(int id) {
  co_await Engine::Delay(0.1);
  scroll->GoToPage(id);
}

// The price depends on how many skins of the page are already unlocked: with 2 of 6 unlocked, the
// page's config is asked for the price at 2. The collection and the config must list their pages
// in the same order, since one index serves both.
int CollectionScreen::GetPrice(int pageNum) const {
  int unlocked = 0;
  for (auto& item : _collection->Items.at(pageNum)) unlocked += item->IsUnlocked;
  return _config->CollectionPages().at(pageNum)->GetSkinItemPrice(unlocked);
}

// The button disappears once the whole page is unlocked. Otherwise it can be pressed when the
// balance covers the price exactly or better: at a price of 500, a balance of 500 is enough and
// 499 is not.
void CollectionScreen::UpdateBuyButton() {
  const int page = scroll->CurrentPage();
  bool anyLocked = false;
  for (auto& item : _collection->Items.at(page)) anyLocked |= !item->IsUnlocked;
  buyButton->Owner().SetActive(anyLocked);
  const int price = GetPrice(page);
  priceText->SetText(std::to_string(price));
  buyButton->SetInteractable(!_rouletteRunning && _data->Money.Value() >= price);
}

// Takes the item by value, because the coroutine is suspended during the roulette and a reference
// from the notification might not last that long. With nothing locked on the visible page the
// roulette is skipped and the unlock follows directly.
Engine::Task<> CollectionScreen::OnSkinBought(Item item) {
  int locked = 0;
  for (auto& other : _collection->Items.at(scroll->CurrentPage())) locked += !other->IsUnlocked;
  if (locked > 0) {
    _rouletteRunning = true;
    buyButton->SetInteractable(false);
    closeButton->SetInteractable(false);
    co_await SkinRandomizer();
    closeButton->SetInteractable(true);
    // Cleared before the unlock is announced, because OnSkinUnlocked calls UpdateBuyButton, which
    // would otherwise leave Buy disabled.
    _rouletteRunning = false;
  }
  _collection->OnItemUnlocked.Execute(item);
}

void CollectionScreen::OnSkinUnlocked(const Item& item) {
  if (auto* view = GetItem(item->Id)) view->Unlock();
  _data->SelectedSkinId = item->Id;
  UpdateBuyButton();
}

// Only a show: the skin has already been bought, and this merely flashes borders on the locked
// views of the page visible at the start. Three locked views give 3 + 10 = 13 steps.
Engine::Task<> CollectionScreen::SkinRandomizer() {
  std::vector<Engine::Ref<UICollectionItem>> lockedViews;
  for (auto& view : _items.at(scroll->CurrentPage()))
    if (!view->IsUnlocked.Value()) lockedViews.push_back(view);
  const int steps = static_cast<int>(lockedViews.size()) + 10;
  UICollectionItem* previous = nullptr;
  for (int n = 0; n < steps; ++n) {
    std::vector<Engine::Ref<UICollectionItem>> candidates;
    // Leaving out the previous view keeps the border from landing on the same one twice running. A
    // lone locked view therefore flashes once, and the second step finds no candidate and ends the
    // loop. Views are also checked again each step, since one may vanish during a delay.
    for (auto& view : lockedViews)
      if (view && view.TryGet() != previous) candidates.push_back(view);
    if (candidates.empty()) break;
    auto& next = Kestrine::Common::Extensions::IListExtension::RandomElement(candidates);
    // The curve is read from 0 up to just below 1 and its value divided by 5, so a curve value of
    // 1 means 0.2 seconds. The same time is used for the border and the wait.
    const float duration = winAnimationSpeedCurve.Evaluate(static_cast<float>(n) / static_cast<float>(steps)) / 5;
    next->SetRandomBorder(duration).Forget();
    previous = next.TryGet();
    co_await Engine::Delay(duration);
  }
}

// Searches all pages, not just the visible one, and gives null for an unknown id.
UICollectionItem* CollectionScreen::GetItem(int id) const {
  for (auto& page : _items)
    for (auto& view : page)
      if (view && view->Id == id) return view.TryGet();
  return nullptr;
}

// Each dot is expected to have a child named "On"; a dot without one is skipped.
void CollectionScreen::ShowPageDot(int page) {
  for (int i = 0; i < static_cast<int>(_dots.size()); ++i)
    if (auto* on = _dots[i] ? _dots[i]->Find("On") : nullptr) on->SetActive(i == page);
}

}  // namespace Zelmora::Tarnwick::Gui
