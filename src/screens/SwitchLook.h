#pragma once
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/Disposable.h"
#include "engine/ui/Toggle.h"

namespace Zelmora::Tarnwick::Gui {

/// Shows a toggle's state as a switch: one set of objects while it is on, another while it is off.
class SwitchLook final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<SwitchLook>& type) {
    type.Field("toggle", &SwitchLook::toggle)
        .Field("onObjects", &SwitchLook::onObjects)
        .Field("offObjects", &SwitchLook::offObjects);
  }

  void WhenEnabled() override;
  void WhenDisabled() override { _changes.Dispose(); }

 private:
  void Show(bool on);

  Engine::Ref<Engine::Toggle> toggle;
  std::vector<Engine::Ref<Engine::SceneObject>> onObjects;
  std::vector<Engine::Ref<Engine::SceneObject>> offObjects;
  Engine::Disposable _changes;
};

}  // namespace Zelmora::Tarnwick::Gui
