/*
 * Gives panels their mode, canvas and hidden state, and reports open and close at once when a
 * subclass adds no animation.
 */
#include "gui/controllers/GuiControllerBase.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Zelmora::Gui {

namespace {
// Far enough to the right to leave any screen, without deactivating the panel.
constexpr float HiddenOffset = 5000;
// The first three extra texture-coordinate channels.
constexpr int DialogShaderChannels = 7;
}  // namespace

void GuiControllerBase::Describe(Engine::TypeBuilder<GuiControllerBase>& type) {
  type.Field("_dontDestroyWhenClose", &GuiControllerBase::_dontDestroyWhenClose)
      .Field("_canvas", &GuiControllerBase::_canvas);
}

void GuiControllerBase::Setup(DisplayMode mode) {
  _displayMode = mode;
  // The mode is stored first, because InOwnCanvas reads it to decide whether a canvas is needed.
  if (!InOwnCanvas()) return;
  auto* canvas = GetComponent<Engine::Canvas>();
  if (!canvas) {
    canvas = &Owner().AddComponent<Engine::Canvas>();
    // Only a canvas created here gets these channels; one already on the object keeps its own
    // settings.
    canvas->SetAdditionalShaderChannels(DialogShaderChannels);
  }
  _canvas = Engine::Ref<Engine::Canvas>(canvas);
}

void GuiControllerBase::SetOwnCanvas(Engine::Canvas* canvas) { _canvas = canvas; }

void GuiControllerBase::AnimateOpen() {
  if (OnOpen) OnOpen();
}

void GuiControllerBase::AnimateClose() {
  if (OnClose) OnClose();
}

void GuiControllerBase::Hide(bool hidden) {
  _isHidden = hidden;
  // The new state is recorded even on a destroyed object, but its parts are left alone and no one
  // is notified.
  if (IsDestroyed() || Owner().IsDestroyed()) return;
  if (auto* canvas = _canvas.TryGet()) {
    canvas->SetEnabled(!hidden);
  } else if (auto* rect = GetComponent<Engine::RectTransform>()) {
    rect->SetAnchoredPosition(hidden ? Engine::Vector2(HiddenOffset, 0) : Engine::Vector2(0, 0));
  }
  OnHide(hidden);
  HiddenStateChanged.OnNext(hidden);
}

}  // namespace Zelmora::Gui
