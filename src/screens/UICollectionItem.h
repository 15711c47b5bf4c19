#pragma once
#include <functional>

#include "engine/assets/ArtReference.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/MData.h"

namespace Zelmora::Tarnwick::Gui {

/// One skin on the collection screen: its preview, a locked look, a selected frame and the roulette's highlight.
class UICollectionItem final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<UICollectionItem>& type);

  /// The skin's id: its index in the stored skin list.
  int Id = 0;
  /// The view's own unlocked flag; the screen sets it from the model on every show.
  Engine::ReactiveProperty<bool> IsUnlocked{false};

  Engine::Task<> Init(int id, Engine::ArtReference previewSprite, std::function<void()> onClick);
  /// Plays the unlock effect and shows the skin unlocked.
  void Unlock();
  /// White highlight for `duration` seconds of game time.
  Engine::Task<> SetRandomBorder(float duration);

  Engine::Image* SearchBorder() const { return searchBorder.TryGet(); }
  Engine::SceneObject* SelectedView() const { return selectedView.TryGet(); }
  Engine::SceneObject* LockedView() const { return lockedView.TryGet(); }
  Engine::Button* ItemButton() const { return button.TryGet(); }

  void WhenDestroyed() override;

 private:
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Image> searchBorder;
  Engine::Ref<Engine::SceneObject> selectedView;
  Engine::Ref<Engine::SceneObject> lockedView;
  Engine::Ref<Engine::Image> preview;
  Engine::AssetReference<Engine::Template> unlockFXTemplate;
  Engine::Ref<AppManagers::MData> _data;
  Engine::CompositeDisposable _lifetime;
  Engine::Disposable _click;  // one click subscription, added once the skin is unlocked
};

}  // namespace Zelmora::Tarnwick::Gui
