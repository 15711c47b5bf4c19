#pragma once
// Turns the device's back key into an event.
#include "engine/core/Behaviour.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Zelmora::Gui {

class BackButtonListener final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<BackButtonListener>& type);

  Engine::Subject<Engine::Unit> OnBackButton;
  bool DisableProcessing = false;

  void EveryFrame() override;
};

}  // namespace Zelmora::Gui
