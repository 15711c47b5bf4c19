/*
 * Holds three callback lists, one per engine phase, and runs each from the matching engine hook of
 * one shared component. Subscribers reach it through Instance, which finds or creates that
 * component, and are told apart by a key of object and operation number. UpdatableBehaviour wraps
 * this for subclasses and takes its bindings out again when destroyed.
 */
#include "ecs/infos/UpdateProvider.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "foundation/logging/ZelmoraLog.h"

namespace Kestrine::Common {

namespace {
struct ProviderState {
  Engine::Ref<UpdateProvider> current;
};
ProviderState& State() { return Engine::Application::Current().Static<ProviderState>(); }
}  // namespace

// A provider already in the scene is adopted with an error logged; otherwise one is created in the
// persistent scene. Setting _alive here is what makes IsAlive true, so it stays false until the
// first call.
UpdateProvider& UpdateProvider::Instance() {
  auto& state = State();
  if (state.current && !state.current->IsDestroyed()) return *state.current;
  auto& app = Engine::Application::Current();
  UpdateProvider* provider = app.FindComponent<UpdateProvider>();
  if (provider) {
    Zelmora::Utils::ZelmoraLog::LogError("Dont create UpdateProvider manually");
    if (!provider->Owner().Parent()) provider->Owner().KeepAcrossSceneLoads();
  } else {
    provider = &app.PersistentScene().CreateObject("UpdateProvider").AddComponent<UpdateProvider>();
  }
  state.current = provider;
  provider->_alive = true;
  return *provider;
}

bool UpdateProvider::IsAlive() {
  if (!Engine::Application::Exists()) return false;
  auto& current = State().current;
  return current && !current->IsDestroyed() && current->_alive;
}

template <class F>
void UpdateProvider::Add(std::vector<Entry<F>>& list, Key key, F callback) {
  // A key already in the list keeps its first callback; the new one is dropped.
  if (std::any_of(list.begin(), list.end(), [&](const Entry<F>& entry) { return entry.key == key; })) return;
  list.push_back({key, std::move(callback)});
}

template <class F>
void UpdateProvider::Remove(std::vector<Entry<F>>& list, Key key) {
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->key == key) {
      // A reverse iterator's base is one past its element, hence the step: for the last of three,
      // it.base() is index 3 and std::next(it).base() is index 2.
      list.erase(std::next(it).base());
      return;
    }
}

void UpdateProvider::SubscribeUpdate(Key key, std::function<void(float)> callback) {
  Add(_onUpdate, key, std::move(callback));
}
void UpdateProvider::UnSubscribeUpdate(Key key) { Remove(_onUpdate, key); }
void UpdateProvider::SubscribeFixedUpdate(Key key, std::function<void()> callback) {
  Add(_onFixedUpdate, key, std::move(callback));
}
void UpdateProvider::UnSubscribeFixedUpdate(Key key) { Remove(_onFixedUpdate, key); }
void UpdateProvider::SubscribeLateUpdate(Key key, std::function<void()> callback) {
  Add(_onLateUpdate, key, std::move(callback));
}
void UpdateProvider::UnSubscribeLateUpdate(Key key) { Remove(_onLateUpdate, key); }

// A callback that throws ends that fan-out; the engine logs it.
void UpdateProvider::EveryFrame() {
  auto dt = static_cast<float>(Engine::Application::Current().GetTime().DeltaTime());
  // Runs over a copy, since a callback may subscribe or unsubscribe and so reallocate or shift the
  // member list. One added here first runs in the next fan-out.
  for (auto& entry : std::vector(_onUpdate)) entry.callback(dt);
}
void UpdateProvider::EveryPhysicsStep() {
  for (auto& entry : std::vector(_onFixedUpdate)) entry.callback();
}
void UpdateProvider::EveryLateFrame() {
  for (auto& entry : std::vector(_onLateUpdate)) entry.callback();
}

// The stored callbacks capture this as a raw pointer, so they must leave the lists before the
// object goes. A subclass that overrides this has to call it.
void UpdatableBehaviour::WhenDestroyed() {
  UnsubscribeUpdate();
  UnsubscribeFixedUpdate();
  UnsubscribeLateUpdate();
}

void UpdatableBehaviour::SubscribeUpdate() {
  UpdateProvider::Instance().SubscribeUpdate({this, 0}, [this](float dt) { OnProviderUpdate(dt); });
}
void UpdatableBehaviour::SubscribeFixedUpdate() {
  UpdateProvider::Instance().SubscribeFixedUpdate({this, 1}, [this] { OnProviderFixedUpdate(); });
}
void UpdatableBehaviour::SubscribeLateUpdate() {
  UpdateProvider::Instance().SubscribeLateUpdate({this, 2}, [this] { OnProviderLateUpdate(); });
}
void UpdatableBehaviour::UnsubscribeUpdate() {
  // Without the check, Instance could create a new provider during shutdown. The number must match
  // the one used to subscribe.
  if (UpdateProvider::IsAlive()) UpdateProvider::Instance().UnSubscribeUpdate({this, 0});
}
void UpdatableBehaviour::UnsubscribeFixedUpdate() {
  if (UpdateProvider::IsAlive()) UpdateProvider::Instance().UnSubscribeFixedUpdate({this, 1});
}
void UpdatableBehaviour::UnsubscribeLateUpdate() {
  if (UpdateProvider::IsAlive()) UpdateProvider::Instance().UnSubscribeLateUpdate({this, 2});
}

}  // namespace Kestrine::Common
