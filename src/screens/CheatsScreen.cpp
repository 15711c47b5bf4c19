/*
 * Paints its button according to an application-wide error flag and lets a press of that button
 * open or destroy the cheat menu. The flag and the value last painted sit in per-application
 * storage, so SetError works without a screen at hand. EveryFrame compares the two and repaints
 * only after a change. OnCheatMenu asks CurrentMenu whether a press means opening or closing.
 */
#include "screens/CheatsScreen.h"

#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scene/SceneObjectExtensions.h"
#include "gui/canvases/StaticCanvas.h"
#include "screens/RequiredTemplate.h"

namespace Zelmora::Tarnwick::Gui {

namespace {
struct ErrorState {
  bool error = false;    // Error
  bool applied = false;  // the last value of Error applied to the button
};
ErrorState& State() { return Engine::Application::Current().Static<ErrorState>(); }

// Highlighted takes the same colour as normal, so hovering makes no difference while a press does.
Engine::ColorBlock Block(Engine::Color light, Engine::Color pressed) {
  Engine::ColorBlock block;
  block.normal = light;
  block.highlighted = light;
  block.pressed = pressed;
  block.disabled = {0.5f, 0.5f, 0.5f, 1};
  block.colorMultiplier = 1;
  block.fadeDuration = 0.1f;
  return block;
}
}  // namespace

void CheatsScreen::Describe(Engine::TypeBuilder<CheatsScreen>& type) {
  type.Base<::Zelmora::Gui::GuiController>()
      .Field("_button", &CheatsScreen::_button)
      .Field("_cheatMenuTemplate", &CheatsScreen::_cheatMenuTemplate)
      .Method("OnCheatMenu", &CheatsScreen::OnCheatMenu)
      .Method("Button1ClickHandler", &CheatsScreen::Button1ClickHandler);
}

bool CheatsScreen::Error() { return State().error; }
void CheatsScreen::SetError(bool error) { State().error = error; }

const Engine::ColorBlock& CheatsScreen::GreenBlock() {
  static const Engine::ColorBlock block = Block({0.196f, 0.804f, 0.196f, 1}, {0, 1, 0, 1});
  return block;
}

const Engine::ColorBlock& CheatsScreen::RedBlock() {
  static const Engine::ColorBlock block = Block({0.804f, 0.196f, 0.196f, 1}, {1, 0, 0, 1});
  return block;
}

void CheatsScreen::WhenStarted() {
  GuiController::WhenStarted();
  // Recorded before painting, so the first EveryFrame repaints only if the flag has changed since.
  State().applied = Error();
  ApplyColors();
  if (_button) _click = _button->OnClick.Subscribe([this] { OnCheatMenu(); });
}

void CheatsScreen::EveryFrame() {
  if (State().applied == Error()) return;
  State().applied = Error();
  ApplyColors();
}

void CheatsScreen::WhenDestroyed() {
  _click.Dispose();
  GuiController::WhenDestroyed();
}

void CheatsScreen::ApplyColors() {
  if (!_button) return;
  _button->SetColors(Error() ? RedBlock() : GreenBlock());
  if (auto* image = _button->GetComponent<Engine::Image>()) {
    auto color = image->GetColor();
    // A quarter opaque normally, fully opaque while an error is flagged; the image's other
    // channels stay as they were.
    color.a = Error() ? 1.0f : 0.25f;
    image->SetColor(color);
  }
}

void CheatsScreen::Button1ClickHandler() {
  // Flag and applied value are both cleared and the colours set at once, so EveryFrame finds no
  // difference and does not paint a second time.
  State().applied = false;
  SetError(false);
  ApplyColors();
}

// A menu whose object has been destroyed in some other way counts as none, so the next press opens
// a new one instead of destroying the old one again.
CheatMenu* CheatsScreen::CurrentMenu() const {
  auto* menu = _currentCheatMenuView.TryGet();
  return menu && !menu->Owner().IsDestroyed() ? menu : nullptr;
}

void CheatsScreen::OnCheatMenu() {
  if (auto* open = CurrentMenu()) {
    open->Owner().Destroy();
    _currentCheatMenuView = {};
    return;
  }
  auto* canvas = ::Zelmora::Gui::Canvases::StaticCanvas::Instance();
  if (!canvas) return;
  // A copy without its menu would be one that no press of the button removes again.
  auto& menuTemplate = RequiredTemplate<CheatMenu>(_cheatMenuTemplate, "CheatsScreen._cheatMenuTemplate");
  auto& copy = ::SceneObjectExtensions::InstantiateInParent(menuTemplate, canvas->Owner());
  _currentCheatMenuView = Engine::Ref<CheatMenu>(copy.GetComponent<CheatMenu>());
  // Under this panel, so that its button stays on top and closes the menu again.
  if (&Owner().GetScene() == &copy.GetScene() && Owner().Parent() == copy.Parent())
    copy.SetSiblingIndex(Owner().SiblingIndex());
  // Zero offsets put the corners on the anchors, so the menu fills the canvas as far as the
  // template's anchors stretch.
  if (auto* rect = copy.GetComponent<Engine::RectTransform>()) {
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
}

}  // namespace Zelmora::Tarnwick::Gui
