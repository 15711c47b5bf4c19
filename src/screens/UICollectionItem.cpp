/*
 * Drives one skin's view from two values: the selected skin id in the data and the item's own
 * IsUnlocked flag. Init copies the stored flag and subscribes to both; Unlock then only sets the
 * flag, and the subscription uncovers the preview and connects the click.
 */
#include "screens/UICollectionItem.h"

#include "engine/async/Wait.h"
#include "foundation/managers/Managers.h"
#include "foundation/scene/SceneObjectExtensions.h"

namespace Zelmora::Tarnwick::Gui {

using Kestrine::Common::ManagersCore::Managers;

void UICollectionItem::Describe(Engine::TypeBuilder<UICollectionItem>& type) {
  type.Field("button", &UICollectionItem::button)
      .Field("searchBorder", &UICollectionItem::searchBorder)
      .Field("selectedView", &UICollectionItem::selectedView)
      .Field("lockedView", &UICollectionItem::lockedView)
      .Field("preview", &UICollectionItem::preview)
      .Field("unlockFXTemplate", &UICollectionItem::unlockFXTemplate);
}

Engine::Task<> UICollectionItem::Init(int id, Engine::ArtReference previewSprite, std::function<void()> onClick) {
  Id = id;
  _data = co_await Managers::ResolveAsync<AppManagers::MData>();
  _data->SelectedSkinId
      .Subscribe([this](int selected) {
        if (selectedView) selectedView->SetActive(selected == Id);
      })
      .AddTo(_lifetime);
  // Set before subscribing, so the handler starts from the stored state and not from the default
  // false.
  IsUnlocked = _data->SkinItemsData[Id].IsUnlocked;
  IsUnlocked
      .Subscribe([this, onClick](bool unlocked) {
        if (lockedView) lockedView->SetActive(!unlocked);
        // Not drawn under the cover at all: the screen's fades make the cover translucent.
        if (preview) preview->SetEnabled(unlocked || !lockedView);
        // The IsDisposed check keeps a repeated unlock from stacking click handlers, which would
        // run onClick several times for one press.
        if (unlocked && button && _click.IsDisposed()) _click = button->OnClick.Subscribe([onClick] { onClick(); });
      })
      .AddTo(_lifetime);
  if (preview) preview->SetSprite(previewSprite);
}

void UICollectionItem::Unlock() {
  if (unlockFXTemplate) ::SceneObjectExtensions::InstantiateInParent(*unlockFXTemplate, Owner());
  // Changes the view's flag alone; the stored skin data is not written here.
  IsUnlocked = true;
}

Engine::Task<> UICollectionItem::SetRandomBorder(float duration) {
  if (searchBorder) searchBorder->SetColor({1, 1, 1, 1});
  co_await Engine::Delay(duration);
  // The reference is checked again because the image may have gone during the delay. Zero alpha
  // hides the border.
  if (searchBorder) searchBorder->SetColor({0, 0, 0, 0});
}

void UICollectionItem::WhenDestroyed() {
  _lifetime.Clear();
  // The click subscription is not part of _lifetime, so it needs its own disposal.
  _click.Dispose();
}

}  // namespace Zelmora::Tarnwick::Gui
