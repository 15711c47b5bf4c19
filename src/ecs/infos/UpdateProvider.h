#pragma once
// Fans the engine's per-frame, physics-step and late-frame updates out to subscribed callbacks, in subscription
// order, over the list as it stood when the fan-out began.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Kestrine::Common {

class UpdateProvider final : public Engine::Behaviour {
 public:
  /// Two callbacks are equal when they have the same key: the subscribing object and which of its operations.
  struct Key {
    const void* object;
    int operation;
    bool operator==(const Key&) const = default;
  };

  static UpdateProvider& Instance();
  static bool IsAlive();

  void SubscribeUpdate(Key key, std::function<void(float)> callback);
  void UnSubscribeUpdate(Key key);
  void SubscribeFixedUpdate(Key key, std::function<void()> callback);
  void UnSubscribeFixedUpdate(Key key);
  void SubscribeLateUpdate(Key key, std::function<void()> callback);
  void UnSubscribeLateUpdate(Key key);

  void EveryFrame() override;
  void EveryPhysicsStep() override;
  void EveryLateFrame() override;
  void WhenDestroyed() override { _alive = false; }
  void WhenApplicationQuits() override { _alive = false; }

 private:
  template <class F>
  struct Entry {
    Key key;
    F callback;
  };
  template <class F>
  static void Add(std::vector<Entry<F>>& list, Key key, F callback);
  template <class F>
  static void Remove(std::vector<Entry<F>>& list, Key key);

  std::vector<Entry<std::function<void(float)>>> _onUpdate;
  std::vector<Entry<std::function<void()>>> _onFixedUpdate, _onLateUpdate;
  bool _alive = false;
};

/// A behaviour ticked by the provider instead of the engine.
class UpdatableBehaviour : public Engine::Behaviour {
 public:
  virtual void OnProviderUpdate(float dt) = 0;
  virtual void OnProviderFixedUpdate() = 0;
  virtual void OnProviderLateUpdate() = 0;
  void WhenDestroyed() override;

 protected:
  void SubscribeUpdate();
  void SubscribeFixedUpdate();
  void SubscribeLateUpdate();
  void UnsubscribeUpdate();
  void UnsubscribeFixedUpdate();
  void UnsubscribeLateUpdate();
};

}  // namespace Kestrine::Common
