/*
 * Keeps the density and safe area in a per-application ScreenState and the size in the
 * DrawListBuilder, so Set writes to both and the getters read back from one or the other.
 */
#include "engine/graphics/Screen.h"

#include "engine/core/Application.h"
#include "engine/graphics/DrawListBuilder.h"

namespace Engine {
namespace {
struct ScreenState {
  float dpi = 420;
  Rect safeArea{};  // empty: the whole screen
};
}  // namespace

glm::ivec2 Screen::Size() { return Application::Current().Static<DrawListBuilder>().WindowSize(); }

float Screen::Dpi() { return Application::Current().Static<ScreenState>().dpi; }

Rect Screen::SafeArea() {
  const Rect area = Application::Current().Static<ScreenState>().safeArea;
  // An area without width or height counts as unset: on a 1080 by 1920 screen the result is then
  // {0, 0, 1080, 1920}.
  if (area.width > 0 && area.height > 0) return area;
  const auto size = Size();
  return {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
}

void Screen::Set(glm::ivec2 size, float dpi, Rect safeArea) {
  auto& app = Application::Current();
  app.Static<DrawListBuilder>().SetWindowSize(size);
  auto& state = app.Static<ScreenState>();
  state.dpi = dpi;
  state.safeArea = safeArea;
}

}  // namespace Engine
