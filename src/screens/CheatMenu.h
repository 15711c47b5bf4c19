#pragma once
#include <memory>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/CheatItem.h"
#include "screens/CheatItemView.h"

namespace Zelmora::Tarnwick::Gui {

/// The cheat tree one level at a time, with a way back, a lock that keeps the menu open after a cheat, and a text
/// area for the cheats that need typed text.
class CheatMenu final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<CheatMenu>& type);

  bool LockMode = false;

  void WhenCreated() override;
  void WhenDestroyed() override;

  void Close();
  void OnBack();
  void OnForward(std::shared_ptr<CheatItem> item);
  void OnLockMenu();
  void EnableInputMode(std::shared_ptr<CheatItem> cheatItemForInput);
  void OnInputSubmit();

  const std::vector<Engine::Ref<CheatItemView>>& Views() const { return _views; }
  Engine::SceneObject* InputBlock() const { return _inputBlock.TryGet(); }

 private:
  void Rebuild();

  Engine::AssetReference<Engine::Template> _itemTemplate;
  Engine::Ref<Engine::SceneObject> _itemsContainer;
  Engine::Ref<Engine::Image> _lockMenuImage;
  Engine::Ref<Engine::SceneObject> _inputBlock;
  Engine::Ref<Engine::SceneObject> _botBlock;
  std::vector<Engine::Ref<Engine::Toggle>> botBlockToggles;
  Engine::Ref<Engine::Text> _inputText;
  // The template's controls for the lock and the submission.
  Engine::Ref<Engine::Button> _lockButton;
  Engine::Ref<Engine::Button> _submitButton;
  Engine::Ref<Engine::InputField> _inputField;

  std::vector<Engine::Ref<CheatItemView>> _views;
  std::shared_ptr<CheatItem> _current;
  std::vector<std::shared_ptr<CheatItem>> _path;
  std::shared_ptr<CheatItem> _cheatItemForInput;
  Engine::CompositeDisposable _controls;
};

}  // namespace Zelmora::Tarnwick::Gui
