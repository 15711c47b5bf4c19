/*
 * Lets callers use the bus without depending on its implementation. Listeners are registered under
 * an event code, for the default channel or for a scene object, and Invoke must name the same code
 * and channel to reach them.
 */
#pragma once
// The integer-keyed event bus: a default channel, and one channel per scene object.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "foundation/modules/events/EventParams.h"
#include "foundation/modules/events/Listener.h"

namespace Zelmora::Utils {

using EventListener = Listener<EventParams>;

class IBroadcaster {
 public:
  virtual ~IBroadcaster() = default;
  virtual void SetListener(bool isSubscribe, int eventCode, const EventListener& listener) = 0;
  virtual void AddListener(int eventCode, const EventListener& listener) = 0;
  virtual void AddListener(const Engine::SceneObject* sceneObject, int eventCode, const EventListener& listener) = 0;
  virtual void RemoveListener(int eventCode, const EventListener& listener) = 0;
  virtual void RemoveListener(const Engine::SceneObject* sceneObject, int eventCode, const EventListener& listener) = 0;
  // Args has no default here, so calls through this interface pass it explicitly; Broadcaster's
  // own declaration defaults it to EventParams::Empty.
  virtual void Invoke(int eventCode, const EventParams& args) = 0;
  // With requireReceiver, the absence of a listener is reported as an error.
  virtual void Invoke(const Engine::SceneObject* sceneObject, int eventCode, bool requireReceiver,
                      const EventParams& args) = 0;
  virtual void Invoke(const Engine::Component* component, int eventCode, bool requireReceiver,
                      const EventParams& args) = 0;
  virtual void ClearAndRemoveAllListeners() = 0;
  virtual void PrintListenersFor(int eventCode) = 0;
};

}  // namespace Zelmora::Utils
