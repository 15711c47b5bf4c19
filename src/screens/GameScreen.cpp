/*
 * Keeps a tray of tokens in step with the items picked up and dropped in the round, and runs the
 * hint and tutorial popups. The game's PickItem leads to AddToken, which gets a template by item
 * type from SetPickedItem and places a copy in the tray; DropItem leads to RemoveToken, which
 * takes one token of that type away. The popups share the level and the hint flag held in Params.
 */
#include "screens/GameScreen.h"

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/services/Localization.h"
#include "foundation/managers/Managers.h"
#include "game/ads/AdsManager.h"
#include "game/configs/CoreConfig.h"
#include "game/data/Params.h"
#include "screens/RequiredTemplate.h"

namespace Zelmora::Tarnwick::Gui {

using Kestrine::Common::ManagersCore::Managers;
using Scripts::Components::CDragDropItem;
using Scripts::Components::CPickedItem;
using Scripts::Helpers::ItemType;

namespace {
// The key under which the delayed close is scheduled and cancelled; both sides must use the same
// one.
constexpr const char* CloseTutorialCall = "CloseTutorial";
constexpr double TutorialSeconds = 5;
}  // namespace

void GameScreen::Describe(Engine::TypeBuilder<GameScreen>& type) {
  type.Base<::Zelmora::Gui::GuiController>()
      .Field("_itemsGroup", &GameScreen::_itemsGroup)
      .Field("adsPopup", &GameScreen::adsPopup)
      .Field("hintPopup", &GameScreen::hintPopup)
      .Field("itemGroup", &GameScreen::itemGroup)
      .Field("hintText", &GameScreen::hintText)
      .Field("tutorialPopup", &GameScreen::tutorialPopup)
      .Field("_hintButton", &GameScreen::_hintButton)
      .Field("_watchButton", &GameScreen::_watchButton)
      .Field("_closeOfferButton", &GameScreen::_closeOfferButton)
      .Field("_closeHintButton", &GameScreen::_closeHintButton)
      .Field("_closeTutorialButton", &GameScreen::_closeTutorialButton);
}

Engine::Task<> GameScreen::Init() {
  co_await GuiController::Init();
  BindControls();
  // Has to come before ShowTutorial, which it would otherwise hide again along with its timer.
  CloseAllPopups();
  if (Params::level() == 2) ShowTutorial();
  if (itemGroup) itemGroup->SetActive(Params::level() != 10);
  _game = co_await Managers::ResolveAsync<AppManagers::MGame>();
  _config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
  // Tokens left from an earlier round go before the subscriptions start, so they cannot be
  // mistaken for new ones.
  DestroyPickedItems();
  _game->PickItem
      .Subscribe([this](Engine::Ref<CPickedItem> item) {
        if (item) AddToken(*item);
      })
      .AddTo(LifetimeDisposables());
  _game->DropItem
      .Subscribe([this](Engine::Ref<CPickedItem> item) {
        if (item) RemoveToken(*item);
      })
      .AddTo(LifetimeDisposables());
}

void GameScreen::CloseAllPopups() {
  // The pooled screen comes back as it was closed: a popup left open by a restart would cover the new round.
  for (auto* popup : {adsPopup.TryGet(), hintPopup.TryGet(), tutorialPopup.TryGet()})
    if (popup) popup->SetActive(false);
  // A close still pending from before would cut short a tutorial shown in the new round.
  CancelCalls(CloseTutorialCall);
}

void GameScreen::BindControls() {
  // A button that is not assigned is skipped, so a layout may leave some of them out.
  auto bind = [this](const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    if (button) button->OnClick.Subscribe(std::move(action)).AddTo(ButtonBindings());
  };
  bind(_hintButton, [this] { ShowHintOffer(); });
  bind(_watchButton, [this] { ShowRewarded(); });
  bind(_closeOfferButton, [this] {
    if (adsPopup) adsPopup->SetActive(false);
  });
  bind(_closeHintButton, [this] {
    if (hintPopup) hintPopup->SetActive(false);
  });
  bind(_closeTutorialButton, [this] {
    // Closing by hand also drops the timed close, which has nothing left to do.
    CancelCalls(CloseTutorialCall);
    CloseTutorial();
  });
}

// Changes nothing despite its name: it chooses the tray template for the item's type. It reads
// _config, so it may run only after Init has resolved that. A type outside the cases gives null,
// and AddToken then adds nothing.
const Engine::Template* GameScreen::SetPickedItem(const CPickedItem& component) const {
  const auto& core = _config->Core();
  // A copy without its token would stay in the tray: no placement finds it to take it away.
  auto token = [](const Configs::CoreConfig::ItemTemplate& field, const char* name) {
    return &RequiredTemplate<CDragDropItem>(field, std::string("CoreConfig.") + name);
  };
  switch (component.GetItemType()) {
    case ItemType::Button:
      return token(core.buttonUI, "buttonUI");
    case ItemType::Weight:
      return token(core.weightUI, "weightUI");
    case ItemType::Bolt:
      return token(core.boltUI, "boltUI");
    case ItemType::Screwdriver:
      return token(core.screwdriverUI, "screwdriverUI");
    case ItemType::ScrewdriverTwo:
      return token(core.screwdriverTwoUI, "screwdriverTwoUI");
  }
  return nullptr;
}

void GameScreen::DestroyPickedItems() {
  if (!_itemsGroup) return;
  for (auto* token : _itemsGroup->Owner().GetComponentsInChildren<CDragDropItem>()) token->Owner().Destroy();
}

void GameScreen::AddToken(const CPickedItem& item) {
  if (!_itemsGroup) return;
  const Engine::Template* token = nullptr;
  // A template that fails its check costs one token and a log entry; the exception does not reach
  // the code that announced the pick.
  try {
    token = SetPickedItem(item);
  } catch (const std::exception& error) {
    Engine::Logger::Error(error.what());
    return;
  }
  if (!token) return;
  auto& copy = Engine::AssetDatabase::Current().Instantiate(*token, &_itemsGroup->Owner());
  copy.SetAsLastSibling();
}

// Tokens are matched by type, not by item, so with two bolts in the tray a dropped bolt removes
// the first one found.
void GameScreen::RemoveToken(const CPickedItem& item) {
  if (!_itemsGroup) return;
  for (auto* token : _itemsGroup->Owner().GetComponentsInChildren<CDragDropItem>()) {
    // A destroyed token may still be listed for a while. Without this check, two quick drops of
    // one type could both hit the same token and leave the other behind.
    if (token->Owner().IsDestroyed() || token->GetItemType() != item.GetItemType()) continue;
    token->Owner().Destroy();
    return;
  }
}

// Once the hint is active it is shown again without another offer.
void GameScreen::ShowHintOffer() {
  if (Params::isHintActive())
    ShowHint();
  else if (adsPopup)
    adsPopup->SetActive(true);
}

// Only asks for the ad to be shown; without an ads manager the press has no effect.
void GameScreen::ShowRewarded() {
  if (auto* ads = AdsManager::instance()) ads->ShowRewarded();
}

void GameScreen::ShowHint() {
  if (adsPopup) adsPopup->SetActive(false);
  if (hintPopup) hintPopup->SetActive(true);
  // From here on ShowHintOffer goes straight to the hint.
  Params::SetIsHintActive(true);
  const int level = Params::level();
  // Level 7 looks up "hint_7"; outside 1 to 12 the popup still opens, with its text unchanged.
  if (level >= 1 && level <= 12 && hintText)
    hintText->SetText(Engine::Localization::Current().Get("hint_" + std::to_string(level)));
}

void GameScreen::ShowTutorial() {
  if (tutorialPopup) tutorialPopup->SetActive(true);
  // Cancelled before scheduling, so that at most one close is pending and the full five seconds
  // count from the latest showing.
  CancelCalls(CloseTutorialCall);
  CallLater(CloseTutorialCall, TutorialSeconds, [this] { CloseTutorial(); });
}

void GameScreen::CloseTutorial() {
  if (tutorialPopup) tutorialPopup->SetActive(false);
}

}  // namespace Zelmora::Tarnwick::Gui
