#pragma once
// A publish/subscribe bus keyed by event names. It is a behaviour placed on an object of the scene; its operations
// are static and reach that one instance. Five families of listeners: without parameter, with one untyped value, and
// with one, two or three typed values. Firing the untyped family also calls the name's listeners without parameter;
// firing the one-typed family also calls its untyped ones with the same value.
//
// A listener may add or remove listeners, itself too, while it is being called; the change counts from the next
// event. Without an EventManager in the scene, subscribing and firing log an error line and do nothing.
//
//   EventManager::StartListening<int>("Scored", Listener<int>::Of(this, &MScore::OnScored, "OnScored"));
//   EventManager::TriggerEvent<int>("Scored", 10);
#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "foundation/modules/events/Listener.h"

namespace Zelmora::Utils {

class EventManager final : public Engine::Behaviour {
 public:
  /// Set in the editor: log every subscription, unsubscription and firing.
  bool EnableLogging = false;

  /// The scene's EventManager, or nullptr (with an error line).
  static EventManager* Instance();

  static void Describe(Engine::TypeBuilder<EventManager>& type) {
    type.Field("EnableLogging", &EventManager::EnableLogging);
  }

  // Without parameter.
  static void StartListening(const std::string& eventName, const Listener<>& listener);
  static void StopListening(const std::string& eventName, const Listener<>& listener);
  static void TriggerEvent(const std::string& eventName);
  // One untyped value.
  static void StartListening(const std::string& eventName, const Listener<std::any>& listener);
  static void StopListening(const std::string& eventName, const Listener<std::any>& listener);
  static void TriggerEvent(const std::string& eventName, const std::any& eventParam);
  // One, two or three typed values. A name keeps the signature it was first used with; another one is a
  // std::bad_any_cast.
  template <class T>
  static void StartListening(const std::string& eventName, const Listener<T>& listener) {
    Subscribe("[T] ", eventName, listener, &EventManager::oneParamDictionary);
  }
  template <class T>
  static void StopListening(const std::string& eventName, const Listener<T>& listener) {
    Unsubscribe("[T] ", eventName, listener, &EventManager::oneParamDictionary);
  }
  template <class T>
  static void TriggerEvent(const std::string& eventName, const T& eventParam) {
    auto* manager = Instance();
    if (!manager) return;
    manager->Note("[T] Firing ", eventName);
    Fire<T>(manager->oneParamDictionary, eventName, eventParam);
    Fire<std::any>(manager->eventParamDictionary, eventName, std::any(eventParam));
  }
  template <class T, class U>
  static void StartListening(const std::string& eventName, const Listener<T, U>& listener) {
    Subscribe("[T,U] ", eventName, listener, &EventManager::twoParamDictionary);
  }
  template <class T, class U>
  static void StopListening(const std::string& eventName, const Listener<T, U>& listener) {
    Unsubscribe("[T,U] ", eventName, listener, &EventManager::twoParamDictionary);
  }
  template <class T, class U>
  static void TriggerEvent(const std::string& eventName, const T& eventParam1, const U& eventParam2) {
    auto* manager = Instance();
    if (!manager) return;
    manager->Note("[T,U] Firing ", eventName);
    Fire<T, U>(manager->twoParamDictionary, eventName, eventParam1, eventParam2);
  }
  template <class T, class U, class V>
  static void StartListening(const std::string& eventName, const Listener<T, U, V>& listener) {
    Subscribe("[T,U,V] ", eventName, listener, &EventManager::threeParamDictionary);
  }
  template <class T, class U, class V>
  static void StopListening(const std::string& eventName, const Listener<T, U, V>& listener) {
    Unsubscribe("[T,U,V] ", eventName, listener, &EventManager::threeParamDictionary);
  }
  template <class T, class U, class V>
  static void TriggerEvent(const std::string& eventName, const T& eventParam1, const U& eventParam2,
                           const V& eventParam3) {
    auto* manager = Instance();
    if (!manager) return;
    manager->Note("[T,U,V] Firing ", eventName);
    Fire<T, U, V>(manager->threeParamDictionary, eventName, eventParam1, eventParam2, eventParam3);
  }

 private:
  // Each entry holds a std::vector<Listener<...>> of one signature; an entry stays once made, even when empty.
  using Dictionary = std::map<std::string, std::any>;
  using DictionaryMember = Dictionary EventManager::*;

  /// The instance that unsubscribing may use: the cached one while it lives, never looked up.
  static EventManager* Cached();
  void Note(const std::string& prefix, const std::string& eventName) const {
    if (EnableLogging) Engine::Logger::Error(prefix + eventName);
  }

  template <class... Args>
  static void Subscribe(const char* prefix, const std::string& eventName, const Listener<Args...>& listener,
                        DictionaryMember dictionary) {
    auto* manager = Instance();
    if (!manager) return;
    manager->Note(prefix + std::string("Subscribed to "), eventName);
    auto& entry = (manager->*dictionary)[eventName];
    if (!entry.has_value()) entry = std::vector<Listener<Args...>>();
    std::any_cast<std::vector<Listener<Args...>>&>(entry).push_back(listener);
  }
  template <class... Args>
  static void Unsubscribe(const char* prefix, const std::string& eventName, const Listener<Args...>& listener,
                          DictionaryMember dictionary) {
    auto* manager = Cached();
    if (!manager) return;
    manager->Note(prefix + std::string("Unsubscribed from "), eventName);
    auto found = (manager->*dictionary).find(eventName);
    if (found == (manager->*dictionary).end()) return;
    auto& listeners = std::any_cast<std::vector<Listener<Args...>>&>(found->second);
    for (auto last = listeners.rbegin(); last != listeners.rend(); ++last)
      if (*last == listener) {
        listeners.erase(std::next(last).base());
        break;
      }
  }
  template <class... Args, class... Values>
  static void Fire(Dictionary& dictionary, const std::string& eventName, const Values&... values) {
    auto found = dictionary.find(eventName);
    if (found == dictionary.end()) return;
    auto listeners = std::any_cast<const std::vector<Listener<Args...>>&>(found->second);  // a copy
    for (auto& listener : listeners) listener(values...);
  }

  Dictionary eventDictionary, eventParamDictionary, oneParamDictionary, twoParamDictionary, threeParamDictionary;
};

}  // namespace Zelmora::Utils
