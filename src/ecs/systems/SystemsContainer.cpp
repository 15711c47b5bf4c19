/*
 * Catalogs systems by runtime class and lets callers enable, disable or await them, all together
 * or by tag, and await a single one by type. RegisterAutomatically creates the marked classes of
 * the SystemClasses table on the container's own object; a BaseSystem enters the catalog when
 * created and is taken out when destroyed. Systems is a static front that forwards to the
 * container and does nothing when there is none.
 */
#include "ecs/systems/SystemsContainer.h"

#include <algorithm>
#include <stdexcept>

#include "ecs/systems/SystemClasses.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/reactive/Streams.h"
#include "foundation/core/TypeName.h"
#include "foundation/extensions/TimeSpanExtension.h"

namespace Skarnel::Core {

using Engine::Logger;
using Foundation::FullTypeName;

void SystemsContainer::AddSystemToCatalog(BaseSystem* system, std::type_index systemType) {
  if (!system) throw std::invalid_argument("Value cannot be null. (Parameter 'system')");
  if (CheckIfSystemCataloged(systemType)) {
    Logger::Error("[SystemsContainer]: Couldn't add system to catalog " + FullTypeName(systemType) + " -> " +
                  system->Owner().Name() + "! Another instance of this system is already added.");
    // The refused system is not destroyed; it stays out of the catalog, so the bulk calls do not
    // reach it.
    return;
  }
  _systemsCatalog.emplace_back(systemType, Engine::Ref<BaseSystem>(system));
}

void SystemsContainer::RemoveSystemFromCatalog(std::type_index systemType) {
  std::erase_if(_systemsCatalog, [&](const auto& entry) { return entry.first == systemType; });
}

bool SystemsContainer::CheckIfSystemCataloged(std::type_index systemType) const { return Find(systemType) != nullptr; }

BaseSystem* SystemsContainer::Find(std::type_index systemType) const {
  for (auto& [type, system] : _systemsCatalog)
    if (type == systemType) return system.TryGet();
  return nullptr;
}

bool SystemsContainer::CheckIfSystemEnabled(std::type_index systemType) const {
  auto* system = Find(systemType);
  return system && system->Enabled();
}

// A null tag takes every live system. Copying out of the catalog keeps the callers' loops valid
// when a system's enable or disable hook changes the catalog.
std::vector<Engine::Ref<BaseSystem>> SystemsContainer::Snapshot(const std::string* tag) const {
  std::vector<Engine::Ref<BaseSystem>> systems;
  for (auto& [type, system] : _systemsCatalog) {
    if (!system) continue;
    if (tag && std::find(system->Tags().begin(), system->Tags().end(), *tag) == system->Tags().end()) continue;
    systems.push_back(system);
  }
  return systems;
}

// An earlier system's hook may have destroyed a later one, so each reference is tested again.
// Disabling leaves a system in the catalog, which is how EnableSystemsWithTag finds it afterwards.
void SystemsContainer::DisableSystemsWithTag(const std::string& tag) {
  for (auto& system : Snapshot(&tag))
    if (system) system->SetEnabled(false);
}
void SystemsContainer::EnableSystemsWithTag(const std::string& tag) {
  for (auto& system : Snapshot(&tag))
    if (system) system->SetEnabled(true);
}
void SystemsContainer::DisableAllRegisteredSystems() {
  for (auto& system : Snapshot(nullptr))
    if (system) system->SetEnabled(false);
}
void SystemsContainer::EnableAllRegisteredSystems() {
  for (auto& system : Snapshot(nullptr))
    if (system) system->SetEnabled(true);
}

// The vector is taken by value so that it lives in the coroutine's frame across the waits, which
// follow one another.
Engine::Task<> SystemsContainer::AwaitAll(std::vector<Engine::Ref<BaseSystem>> systems) {
  for (auto& system : systems) {
    if (!system) continue;
    co_await Engine::ToTask(system->Initialized.Where([](bool value) { return value; }));
  }
}

Engine::Task<> SystemsContainer::AllSystemsInitializationAwaiter() {
  // An empty catalog gets one wait of Foundation::Tick to fill. The second snapshot fixes which
  // systems are awaited, so one cataloged later is not.
  if (Snapshot(nullptr).empty()) co_await Kestrine::Common::Extensions::TimeSpanExtension::GetAwaiter(Foundation::Tick);
  co_await AwaitAll(Snapshot(nullptr));
}

// The tag is a copy because it is read again after the wait, when the caller's string may be gone.
Engine::Task<> SystemsContainer::SystemsWithTagInitializationAwaiter(std::string tag) {
  if (Snapshot(&tag).empty()) co_await Kestrine::Common::Extensions::TimeSpanExtension::GetAwaiter(Foundation::Tick);
  co_await AwaitAll(Snapshot(&tag));
}

Engine::Task<> SystemsContainer::SystemInitializationAwaiter(std::type_index type) {
  if (!CheckIfSystemCataloged(type))
    co_await Kestrine::Common::Extensions::TimeSpanExtension::GetAwaiter(Foundation::Tick);
  if (auto* system = Find(type)) {
    std::vector<Engine::Ref<BaseSystem>> one{Engine::Ref<BaseSystem>(system)};
    co_await AwaitAll(std::move(one));
  } else {
    Logger::Error("System " + FullTypeName(type) + " is not cataloged.");
  }
}

void SystemsContainer::RegisterAutomatically() {
  // The loop holds references into the live table, so nothing created here may call
  // SystemClasses::Add. Creation follows table order; ExecutionOrder is not consulted.
  for (auto& entry : SystemClasses::All()) {
    if (!entry.create || !SystemClasses::Markers(entry.type).RegisterAutomatically) continue;
    auto* container = Instance();
    if (!container) return;
    if (container->CheckIfSystemCataloged(entry.type)) {
      Logger::Info("System " + FullTypeName(entry.type) + " is already registered.");
      continue;
    }
    entry.create(container->Owner());
  }
}

void Systems::DisableSystemsWithTag(const std::string& tag) {
  if (auto* container = SystemsContainer::Instance()) container->DisableSystemsWithTag(tag);
}
void Systems::EnableSystemsWithTag(const std::string& tag) {
  if (auto* container = SystemsContainer::Instance()) container->EnableSystemsWithTag(tag);
}
void Systems::DisableAllRegisteredSystems() {
  if (auto* container = SystemsContainer::Instance()) container->DisableAllRegisteredSystems();
}
void Systems::EnableAllRegisteredSystems() {
  if (auto* container = SystemsContainer::Instance()) container->EnableAllRegisteredSystems();
}
Engine::Task<> Systems::SystemsWithTagInitialization(const std::string& tag) {
  auto* container = SystemsContainer::Instance();
  // Without a container there is nothing to wait for, so the caller gets a finished task it can
  // still await.
  return container ? container->SystemsWithTagInitializationAwaiter(tag) : Engine::CompletedTask();
}
Engine::Task<> Systems::AllSystemsInitialization() {
  auto* container = SystemsContainer::Instance();
  return container ? container->AllSystemsInitializationAwaiter() : Engine::CompletedTask();
}

}  // namespace Skarnel::Core
