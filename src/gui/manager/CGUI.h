#pragma once
// The GUI contract in Modules::All(): the manager, and the commands that fade the full-screen overlay.
//
//   gui->DoFadeIn.Execute({1.0f, [] { /* the overlay is opaque */ }});
#include <functional>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "foundation/contracts/Contract.h"
#include "gui/manager/IGuiManager.h"

namespace Zelmora::Gui {

/// An overlay fade: its duration in seconds of unscaled time, and what to do when it ends (may be empty).
/// A fade that another fade interrupts never calls its Done.
struct FadeRequest {
  float Duration = 0;
  std::function<void()> Done;
};

class CGUI final : public Kestrine::Common::Contract<CGUI> {
 public:
  /// When true, fading in also makes the overlay block touches.
  Engine::ReactiveProperty<bool> IsFadeEffectBlocking{false};
  Engine::ReactiveCommand<FadeRequest> DoFadeIn;
  Engine::ReactiveCommand<FadeRequest> DoFadeOut;
  /// nullptr until the manager starts.
  Engine::ReactiveProperty<IGuiManager*> GuiManager{nullptr};
};

}  // namespace Zelmora::Gui
