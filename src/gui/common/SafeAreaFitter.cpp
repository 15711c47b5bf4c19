/*
 * Polls the screen rather than waiting for a notice: EveryFrame finds the panel, asks
 * ProvideSafeArea for the rectangle and hands it to AnchorToScreenRect.
 */
#include "gui/common/SafeAreaFitter.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Application.h"
#include "gui/common/SafeAreaAnchors.h"

void SafeAreaFitter::Describe(Engine::TypeBuilder<SafeAreaFitter>& type) {
  type.Field("platforms", &SafeAreaFitter::platforms)
      .Field("fitHorizontaly", &SafeAreaFitter::fitHorizontaly)
      .Field("fitVerticaly", &SafeAreaFitter::fitVerticaly);
}

bool SafeAreaFitter::InEditor() {
  // Only phones are devices; the desktop and headless hosts are where the game is made.
  auto& platform = Engine::Application::Current().Settings().platform;
  return platform != "Android" && platform != "iOS";
}

bool SafeAreaFitter::CorrectPlatform() const {
  return InEditor() || platforms == TargetPlatforms::All || platforms == TargetPlatforms::Android;
}

Engine::Rect SafeAreaFitter::ProvideSafeArea() const {
  auto safe = Engine::Screen::SafeArea();
  if (!fitHorizontaly) {
    safe.x = 0;
    safe.width = static_cast<float>(Engine::Screen::Width());
  }
  // On a 1000 x 2000 screen with a safe area at y 100 and height 1800, fitVerticaly off gives y 0
  // and height 2000, so the vertical anchors run from 0 to 1.
  if (!fitVerticaly) {
    safe.y = 0;
    safe.height = static_cast<float>(Engine::Screen::Height());
  }
  return safe;
}

void SafeAreaFitter::EveryFrame() {
  if (!rectTransform) rectTransform = GetComponent<Engine::RectTransform>();
  auto* rect = rectTransform.TryGet();
  if (!rect) return;
  if (!InEditor() && platforms == TargetPlatforms::IOS) return;
  auto safe = ProvideSafeArea();
  // Skips the write only when the area is unchanged and the panel's local rectangle equals it; a
  // difference in either sets the anchors again.
  if (safe == lastSafeArea && rect->LocalRect() == safe) return;
  lastSafeArea = safe;
  Zelmora::Gui::AnchorToScreenRect(*rect, safe);
}
