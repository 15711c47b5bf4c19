#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/IHintScreen.h"
#include "game/data/MConfig.h"
#include "game/round/MGame.h"
#include "gui/controllers/GuiController.h"
#include "mechanics/items/CDragDropItem.h"
#include "mechanics/items/CPickedItem.h"

namespace Zelmora::Tarnwick::Gui {

/// Open while a level is played: the tray mirrors the picked items, the hint waits behind a rewarded video, and the
/// second level explains the tray.
class GameScreen final : public ::Zelmora::Gui::GuiController, public IHintScreen {
 public:
  static void Describe(Engine::TypeBuilder<GameScreen>& type);

  Engine::Task<> Init() override;

  /// The hint when it is unlocked, else the offer of a video.
  void ShowHintOffer();
  void ShowRewarded();
  void ShowHint() override;
  void ShowTutorial();
  void CloseTutorial();

 private:
  const Engine::Template* SetPickedItem(const Scripts::Components::CPickedItem& component) const;
  void DestroyPickedItems();
  /// A round begins with the offer, the hint and the tutorial closed.
  void CloseAllPopups();
  void AddToken(const Scripts::Components::CPickedItem& item);
  void RemoveToken(const Scripts::Components::CPickedItem& item);
  /// The template's controls: the hint button, the offer's Watch and cross, the hint's and the tutorial's crosses.
  void BindControls();

  Engine::Ref<Engine::RectTransform> _itemsGroup;
  Engine::Ref<AppManagers::MGame> _game;
  Engine::Ref<AppManagers::MConfig> _config;
  Engine::Ref<Engine::SceneObject> adsPopup;
  Engine::Ref<Engine::SceneObject> hintPopup;
  Engine::Ref<Engine::SceneObject> itemGroup;
  Engine::Ref<Engine::Text> hintText;
  Engine::Ref<Engine::SceneObject> tutorialPopup;
  Engine::Ref<Engine::Button> _hintButton;
  Engine::Ref<Engine::Button> _watchButton;
  Engine::Ref<Engine::Button> _closeOfferButton;
  Engine::Ref<Engine::Button> _closeHintButton;
  Engine::Ref<Engine::Button> _closeTutorialButton;
};

}  // namespace Zelmora::Tarnwick::Gui
