#pragma once
// A publish/subscribe bus keyed by integer event codes, one per running application. Listeners are called in the
// order they were added, each with its own copy of the arguments. A listener may add or remove listeners, itself
// too, while it is being called; the change counts from the next event. Errors go through ZelmoraLog.
//
//   Broadcaster::Instance().AddListener(EVENT_SCORED, EventListener::Of(this, &MScore::OnScored, "OnScored"));
//   Broadcaster::Instance().Invoke(EVENT_SCORED, EventParams::Of(10));
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/modules/events/IBroadcaster.h"

namespace Zelmora::Utils {

class Broadcaster final : public IBroadcaster {
 public:
  /// The listeners of one code on one channel; the same listener may appear several times.
  class InternalEvent {
   public:
    void Add(const EventListener& listener) { m_Event.push_back(listener); }
    /// Takes out the last occurrence; nothing when it is absent.
    void Remove(const EventListener& listener);
    /// Calls the listeners as they stood when the call began.
    void Invoke(const EventParams& args) const;
    void Clear() { m_Event.clear(); }
    int ListenerCount() const { return static_cast<int>(m_Event.size()); }
    bool IsEmpty() const { return m_Event.empty(); }
    const std::vector<EventListener>& Listeners() const { return m_Event; }

   private:
    std::vector<EventListener> m_Event;
  };

  /// One channel: an entry for each code while it has a listener.
  class InternalEventCollection {
   public:
    void Add(int eventCode, const EventListener& listener) { m_Events[eventCode].Add(listener); }
    void Remove(int eventCode, const EventListener& listener);
    /// Whether the code has an entry; its listeners are called if it does.
    bool Invoke(int eventCode, const EventParams& args) const;
    const InternalEvent* Find(int eventCode) const;
    void Clear();
    bool IsEmpty() const { return m_Events.empty(); }
    auto begin() const { return m_Events.begin(); }
    auto end() const { return m_Events.end(); }

   private:
    std::map<int, InternalEvent> m_Events;
  };

  static Broadcaster& Instance();

  void SetListener(bool isSubscribe, int eventCode, const EventListener& listener) override;
  void AddListener(int eventCode, const EventListener& listener) override;
  void AddListener(const Engine::SceneObject* sceneObject, int eventCode, const EventListener& listener) override;
  void RemoveListener(int eventCode, const EventListener& listener) override;
  void RemoveListener(const Engine::SceneObject* sceneObject, int eventCode, const EventListener& listener) override;
  void Invoke(int eventCode, const EventParams& args = EventParams::Empty) override;
  void Invoke(const Engine::SceneObject* sceneObject, int eventCode, bool requireReceiver,
              const EventParams& args = EventParams::Empty) override;
  void Invoke(const Engine::Component* component, int eventCode, bool requireReceiver,
              const EventParams& args = EventParams::Empty) override;
  void ClearAndRemoveAllListeners() override;
  void PrintListenersFor(int eventCode) override;

 private:
  Broadcaster() = default;
  struct Holder;
  // Keyed by the object's liveness token: it stays unique while the map holds it, also after the object is freed.
  using ObjectKey = std::shared_ptr<Engine::Liveness>;

  InternalEventCollection m_DefaultEventCollection;
  std::map<ObjectKey, InternalEventCollection> m_SceneObjectEventCollection;
};

}  // namespace Zelmora::Utils
