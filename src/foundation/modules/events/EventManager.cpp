/*
 * Locates the scene's EventManager, remembers it per application, and implements the listener
 * families without parameter and with one untyped value. Subscribing and firing go through
 * Instance, which may search the scene, while unsubscribing uses Cached. Both families share the
 * Subscribe, Unsubscribe and Fire templates and differ in the dictionary they pass.
 */
#include "foundation/modules/events/EventManager.h"

#include "engine/core/Application.h"

namespace Zelmora::Utils {

namespace {
struct Cache {
  Engine::Ref<EventManager> eventManager;
};
Cache& TheCache() { return Engine::Application::Current().Static<Cache>(); }
}  // namespace

EventManager* EventManager::Instance() {
  auto& cache = TheCache();
  // A destroyed manager counts as absent, so its replacement is looked up at the next use.
  if (!cache.eventManager || cache.eventManager->IsDestroyed()) {
    cache.eventManager = Engine::Application::Current().FindComponent<EventManager>();
    if (!cache.eventManager)
      Engine::Logger::Error("[EventManager]: One active EventManager is needed on an object of the scene.");
  }
  return cache.eventManager.TryGet();
}

// With no living manager its listener lists are gone as well, so unsubscribing needs neither a
// search nor an error line.
EventManager* EventManager::Cached() {
  auto& cached = TheCache().eventManager;
  return cached && !cached->IsDestroyed() ? cached.TryGet() : nullptr;
}

void EventManager::StartListening(const std::string& eventName, const Listener<>& listener) {
  Subscribe("", eventName, listener, &EventManager::eventDictionary);
}

void EventManager::StopListening(const std::string& eventName, const Listener<>& listener) {
  Unsubscribe("", eventName, listener, &EventManager::eventDictionary);
}

void EventManager::TriggerEvent(const std::string& eventName) {
  auto* manager = Instance();
  if (!manager) return;
  // This one name is never logged, even with EnableLogging set; its listeners are still called.
  if (eventName != "ResourceGenerated") manager->Note("Firing ", eventName);
  Fire<>(manager->eventDictionary, eventName);
}

void EventManager::StartListening(const std::string& eventName, const Listener<std::any>& listener) {
  Subscribe("[P] ", eventName, listener, &EventManager::eventParamDictionary);
}

void EventManager::StopListening(const std::string& eventName, const Listener<std::any>& listener) {
  Unsubscribe("[P] ", eventName, listener, &EventManager::eventParamDictionary);
}

// Reached with a std::any argument; a plain 10 selects the one-typed template instead.
void EventManager::TriggerEvent(const std::string& eventName, const std::any& eventParam) {
  auto* manager = Instance();
  if (!manager) return;
  manager->Note("[P] Firing ", eventName);
  Fire<std::any>(manager->eventParamDictionary, eventName, eventParam);
  // Fired directly, not through TriggerEvent(eventName), so one call logs one line.
  Fire<>(manager->eventDictionary, eventName);
}

}  // namespace Zelmora::Utils
