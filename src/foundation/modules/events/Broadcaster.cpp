/*
 * Delivers integer-coded events on a default channel and on one channel per scene object, the
 * latter found by the object's Life() token. Adding and removing go from channel to code to
 * listener list. Removal erases entries that become empty, so an entry in either map means that
 * somebody listens, and Invoke relies on this to report a missing receiver. Dispatch works on
 * copies at each level where a listener could change the registrations.
 */
#include "foundation/modules/events/Broadcaster.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace Zelmora::Utils {

// Nested in Broadcaster, so it can use the private constructor; the application's Static store
// holds this wrapper instead of the bus itself.
struct Broadcaster::Holder {
  Broadcaster instance;
};

Broadcaster& Broadcaster::Instance() { return Engine::Application::Current().Static<Holder>().instance; }

void Broadcaster::InternalEvent::Remove(const EventListener& listener) {
  auto last = std::find(m_Event.rbegin(), m_Event.rend(), listener);
  // A reverse iterator's base() lies one past its element, hence the std::next. With [A, B, A] and
  // A to remove, last is index 2, last.base() is the end and std::next(last).base() is index 2,
  // which leaves [A, B].
  if (last != m_Event.rend()) m_Event.erase(std::next(last).base());
}

void Broadcaster::InternalEvent::Invoke(const EventParams& args) const {
  auto listeners = m_Event;  // a listener may change the list
  for (auto& listener : listeners) listener(args);
}

void Broadcaster::InternalEventCollection::Remove(int eventCode, const EventListener& listener) {
  auto found = m_Events.find(eventCode);
  if (found == m_Events.end()) return;
  found->second.Remove(listener);
  // An empty entry left here would make Invoke return true with nobody called, and the
  // requireReceiver error would not be logged.
  if (found->second.IsEmpty()) m_Events.erase(found);
}

bool Broadcaster::InternalEventCollection::Invoke(int eventCode, const EventParams& args) const {
  auto* event = Find(eventCode);
  if (!event) return false;
  InternalEvent(*event).Invoke(args);  // the entry may go while its listeners run
  return true;
}

// The pointer refers into the map, so it holds only until the code's entry is erased.
const Broadcaster::InternalEvent* Broadcaster::InternalEventCollection::Find(int eventCode) const {
  auto found = m_Events.find(eventCode);
  return found == m_Events.end() ? nullptr : &found->second;
}

void Broadcaster::InternalEventCollection::Clear() {
  for (auto& [code, event] : m_Events) event.Clear();
  m_Events.clear();
}

void Broadcaster::SetListener(bool isSubscribe, int eventCode, const EventListener& listener) {
  if (isSubscribe)
    AddListener(eventCode, listener);
  else
    RemoveListener(eventCode, listener);
}

void Broadcaster::AddListener(int eventCode, const EventListener& listener) {
  m_DefaultEventCollection.Add(eventCode, listener);
}

void Broadcaster::AddListener(const Engine::SceneObject* sceneObject, int eventCode, const EventListener& listener) {
  if (!sceneObject) {
    ZelmoraLog::LogError("Trying to add listener, but target game object in null");
    return;
  }
  // The first listener of an object creates its channel, and the first one of a code creates the
  // entry inside it.
  m_SceneObjectEventCollection[sceneObject->Life()].Add(eventCode, listener);
}

void Broadcaster::RemoveListener(int eventCode, const EventListener& listener) {
  m_DefaultEventCollection.Remove(eventCode, listener);
}

void Broadcaster::RemoveListener(const Engine::SceneObject* sceneObject, int eventCode, const EventListener& listener) {
  if (!sceneObject) {
    ZelmoraLog::LogError("Trying to remove listener, but target game object in null");
    return;
  }
  auto found = m_SceneObjectEventCollection.find(sceneObject->Life());
  if (found == m_SceneObjectEventCollection.end()) return;
  found->second.Remove(eventCode, listener);
  // Dropping the channel also releases the liveness token that is its key.
  if (found->second.IsEmpty()) m_SceneObjectEventCollection.erase(found);
}

// The result is ignored: on the default channel an event without listeners passes silently.
void Broadcaster::Invoke(int eventCode, const EventParams& args) { m_DefaultEventCollection.Invoke(eventCode, args); }

// A null object is logged whatever requireReceiver says; a missing listener only when it is true.
// If an object listens to code 5 alone, firing 7 logs "Unable to find any event"; once 5 is
// removed too, the channel is gone and the "doesn't registered" line appears instead.
void Broadcaster::Invoke(const Engine::SceneObject* sceneObject, int eventCode, bool requireReceiver,
                         const EventParams& args) {
  if (!sceneObject) {
    ZelmoraLog::LogError("Target game object is null");
    return;
  }
  auto found = m_SceneObjectEventCollection.find(sceneObject->Life());
  if (found != m_SceneObjectEventCollection.end()) {
    // A copy: a listener may drop the channel while it runs.
    bool received = InternalEventCollection(found->second).Invoke(eventCode, args);
    // When received is false no listener has run.
    if (!received && requireReceiver)
      ZelmoraLog::LogErrorFormat("Unable to find any event with code {0} that is registered for game object {1}",
                                 eventCode, sceneObject->Name());
  } else if (requireReceiver) {
    ZelmoraLog::LogErrorFormat("Target game object {0} doesn't registered", sceneObject->Name());
  }
}

void Broadcaster::Invoke(const Engine::Component* component, int eventCode, bool requireReceiver,
                         const EventParams& args) {
  if (!component) {
    ZelmoraLog::LogError("Target component is null");
    return;
  }
  // Components of one object share its channel; there is none per component.
  Invoke(&component->Owner(), eventCode, requireReceiver, args);
}

// A dispatch already under way still finishes calling its listeners, since it runs on copies.
void Broadcaster::ClearAndRemoveAllListeners() {
  m_DefaultEventCollection.Clear();
  for (auto& [object, channel] : m_SceneObjectEventCollection) channel.Clear();
  m_SceneObjectEventCollection.clear();
}

// Covers the default channel only, with one line per registration in calling order, so a listener
// added twice is printed twice.
void Broadcaster::PrintListenersFor(int eventCode) {
  auto* event = m_DefaultEventCollection.Find(eventCode);
  if (!event) {
    ZelmoraLog::LogErrorFormat("No listeners for event with code {0}", eventCode);
    return;
  }
  for (auto& listener : event->Listeners())
    ZelmoraLog::LogErrorFormat("{0}.{1}", listener.ClassName(), listener.MethodName());
}

}  // namespace Zelmora::Utils
