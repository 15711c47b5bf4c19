/*
 * Looks up scene objects by name and turns UI objects into the screen pixels a touch must hit.
 * Find walks the loaded scenes and then the persistent one, while FindButton searches only under
 * the controllers on the GUI stack. Press in the header joins FindButton and ScreenCentre to a
 * tap. The searches skip inactive branches, so a null result can mean hidden as well as absent.
 */
#include "Player.h"

#include "engine/input/RawInput.h"

namespace Play {

namespace {
// Depth first, parent before children. An object with the right name that accept refuses does not
// end the search: its children are still tried.
Engine::SceneObject* FindIn(Engine::SceneObject& object, const std::string& name,
                            const std::function<bool(Engine::SceneObject&)>& accept) {
  if (!object.ActiveInHierarchy()) return nullptr;
  if (object.Name() == name && accept(object)) return &object;
  for (auto& child : object.Children())
    if (auto* found = FindIn(*child, name, accept)) return found;
  return nullptr;
}

std::vector<Engine::Scene*> AllScenes() {
  auto& app = Engine::Application::Current();
  auto scenes = app.LoadedScenes();
  scenes.push_back(&app.PersistentScene());
  return scenes;
}

Engine::SceneObject* FindAnywhere(const std::string& name, const std::function<bool(Engine::SceneObject&)>& accept) {
  for (auto* scene : AllScenes())
    for (auto& root : scene->Roots())
      if (auto* found = FindIn(*root, name, accept)) return found;
  return nullptr;
}

// An inactive or destroyed object drops its whole subtree; a disabled control leaves out only
// itself.
void CollectButtons(Engine::SceneObject& object, std::vector<Engine::SceneObject*>& found) {
  if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
  if (auto* selectable = object.GetComponent<Engine::Selectable>())
    if (selectable->IsInteractable() && object.GetComponent<Engine::RectTransform>()) found.push_back(&object);
  for (auto& child : object.Children()) CollectButtons(*child, found);
}
}  // namespace

std::vector<Engine::SceneObject*> Player::Buttons() const {
  std::vector<Engine::SceneObject*> found;
  for (auto* scene : AllScenes())
    for (auto& root : scene->Roots()) CollectButtons(*root, found);
  return found;
}

Engine::SceneObject* Player::Find(const std::string& name) const {
  return FindAnywhere(name, [](Engine::SceneObject&) { return true; });
}

Engine::SceneObject* Player::FindButton(const std::string& name) const {
  // The button on the top of the GUI when several share a name: the last found wins.
  Engine::SceneObject* best = nullptr;
  int bestOrder = -1;
  auto* gui = Gui();
  if (!gui) return nullptr;
  for (auto* controller : gui->GetStack()) {
    auto* found = FindIn(controller->Owner(), name, [](Engine::SceneObject& object) {
      auto* selectable = object.GetComponent<Engine::Selectable>();
      return selectable && selectable->IsInteractable();
    });
    if (!found) continue;
    auto* canvas = found->GetComponentInParent<Engine::Canvas>();
    const int order = canvas ? canvas->SortingOrder() : 0;
    // The higher sorting order wins and a tie goes to the later controller: orders 0, 5, 5 pick
    // the third, orders 5, 0 the first.
    if (order >= bestOrder) best = found, bestOrder = order;
  }
  return best;
}

Engine::Vector2 Player::ScreenCentre(const Engine::SceneObject& object) const {
  const Engine::Rect rect = ScreenRect(object);
  return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

// The object must have a RectTransform. Corners 0 and 2 are opposite ones in canvas units: (100,
// 50) and (300, 150) at scale 2 give {200, 100, 400, 200}.
Engine::Rect Player::ScreenRect(const Engine::SceneObject& object) const {
  auto* rect = object.GetComponent<Engine::RectTransform>();
  auto corners = rect->CanvasCorners();
  float scale = 1;
  if (auto* canvas = rect->RootCanvas())
    if (auto* scaler = canvas->GetComponent<Engine::CanvasScaler>())
      scale = scaler->ScaleFor({Engine::Screen::Width(), Engine::Screen::Height()});
  const Engine::Vector2 low = corners[0] * scale, high = corners[2] * scale;
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Player& Player::BackKey() {
  // Replaces the queued keys with a press and its release; the frames that Settle plays then read
  // them.
  device->App().Static<Engine::RawInputQueue>().keys = {{Engine::Key::Back, true}, {Engine::Key::Back, false}};
  Settle();
  return *this;
}

}  // namespace Play
