#pragma once
// A label that pops in each time it is enabled, stays for a moment, pops out and deactivates itself.
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Kestrine::Common::Modules::UI {

class LabelPopupFx final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<LabelPopupFx>& type);
  void WhenEnabled() override;

 private:
  Engine::Task<> StayAndPopOut(double stay);

  float animationTime = 0.5f;
  float showDuration = 1.0f;
  float startScale = 0.3f;
};

}  // namespace Kestrine::Common::Modules::UI
