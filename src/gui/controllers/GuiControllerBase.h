#pragma once
// The base of every screen, dialog and panel: its display mode, its own canvas (dialogs), hiding, and the open and
// close notifications that the GUI manager waits for.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/reactive/Subject.h"
#include "gui/controllers/UICanvasGroupBase.h"
#include "gui/manager/DisplayMode.h"

namespace Engine {
class Canvas;
}

namespace Zelmora::Gui {

class GuiControllerBase : public UI::UICanvasGroupBase {
 public:
  static void Describe(Engine::TypeBuilder<GuiControllerBase>& type);

  /// Called when the open animation ends.
  std::function<void()> OnOpen = [] {};
  /// Called when the close animation ends; the GUI manager replaces it on every animated close.
  std::function<void()> OnClose = [] {};
  /// Raised by Hide with the new state.
  Engine::Subject<bool> HiddenStateChanged;

  bool IsHidden() const { return _isHidden; }
  DisplayMode CurrentDisplayMode() const { return _displayMode; }
  /// A closed controller is only deactivated, not returned to the pool.
  bool DontDestroyWhenClose() const { return _dontDestroyWhenClose; }
  Engine::Canvas* OwnCanvas() const { return _canvas.TryGet(); }

  virtual void Dispose() {}
  /// Stores the mode; a dialog gets a canvas of its own (added when the object has none).
  virtual void Setup(DisplayMode mode);
  virtual void AnimateOpen();
  virtual void AnimateClose();
  /// Without an own canvas the panel moves to anchored (5000, 0) and back to (0, 0); with one, the canvas is
  /// switched off and on.
  virtual void Hide(bool hidden);
  /// True when the controller took the back key.
  virtual bool OnAndroidBackButton() { return true; }
  /// True in the dialog modes.
  virtual bool InOwnCanvas() const { return IsDialogMode(_displayMode); }
  virtual void Close() = 0;

 protected:
  virtual void OnHide(bool) {}
  void SetDontDestroyWhenClose(bool value) { _dontDestroyWhenClose = value; }
  void SetOwnCanvas(Engine::Canvas* canvas);

 private:
  bool _dontDestroyWhenClose = false;
  DisplayMode _displayMode = DisplayMode::Persistent;
  Engine::Ref<Engine::Canvas> _canvas;
  bool _isHidden = false;
};

}  // namespace Zelmora::Gui
