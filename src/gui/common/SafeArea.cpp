/*
 * Looks up the panel on creation, then waits in a routine until the frame ends before it reads the
 * safe area and moves the anchors.
 */
#include "gui/common/SafeArea.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "gui/common/SafeAreaAnchors.h"

namespace Kestrine::Common::Modules::UI {

void SafeArea::WhenCreated() {
  panel = GetComponent<Engine::RectTransform>();
  if (panel) return;
  Engine::Logger::Error("Cannot apply safe area: " + Owner().Name() + " has no RectTransform", &Owner());
  Owner().Destroy();
}

void SafeArea::WhenStarted() { StartRoutine(ApplyAtEndOfFrame()); }

Engine::Task<> SafeArea::ApplyAtEndOfFrame() {
  co_await Engine::EndOfFrame();
  safeAreaRect = Engine::Screen::SafeArea();
  // The panel may have gone during the wait, so the reference is resolved only here.
  if (auto* rect = panel.TryGet()) Zelmora::Gui::AnchorToScreenRect(*rect, safeAreaRect);
}

}  // namespace Kestrine::Common::Modules::UI
