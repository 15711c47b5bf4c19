/*
 * Drives a system's life from the engine's hooks: creation reads its class markers and catalogs
 * it, each enable starts an asynchronous initialization with a fresh cancellation source, and
 * disabling cancels that run. The frame hooks pass through only while Initialized is true.
 * Dependencies are checked at start and after each completed initialization; a missing one is
 * logged and does not stop the system.
 */
#include "ecs/systems/BaseSystem.h"

#include <algorithm>
#include <typeinfo>

#include "ecs/systems/SystemClasses.h"
#include "ecs/systems/SystemsContainer.h"
#include "foundation/core/TypeName.h"

namespace Skarnel::Core {

using Foundation::FullTypeName;

void BaseSystem::WhenCreated() {
  const auto* entry = SystemClasses::Find(typeid(*this));
  // The runtime class is known from here on; the table holds what the class itself declares.
  if (entry)
    for (auto& name : entry->declaredHooks)
      LogError("Prohibited method declared! System = " + FullTypeName(typeid(*this)) + "; methodName = " + name);
  Initialized = false;
  // Inherited markers may repeat a tag, so each is kept once.
  for (auto& tag : SystemClasses::Markers(typeid(*this)).Tags)
    if (std::find(_tags.begin(), _tags.end(), tag) == _tags.end()) _tags.push_back(tag);
  if (auto* container = SystemsContainer::Instance()) container->AddSystemToCatalog(this, typeid(*this));
}

void BaseSystem::WhenStarted() { CheckForDependentSystems(); }

void BaseSystem::WhenEnabled() {
  _initializationCT = std::make_shared<Engine::CancellationTokenSource>();
  RunInitialization(_initializationCT->Token()).Forget();
}

Engine::Task<> BaseSystem::RunInitialization(Engine::CancellationToken token) {
  co_await Initialization(token);
  CheckForDependentSystems();
}

Engine::Task<> BaseSystem::Initialization(Engine::CancellationToken token) {
  Initialized = false;
  co_await OnSystemEnable();
  // OnSystemEnable is not given the token, so a cancelled run stops here instead. Each run holds
  // the token of its own source, so one left over from an earlier enable cannot set Initialized
  // for the current one.
  token.ThrowIfCancellationRequested();
  Initialized = true;
}

void BaseSystem::WhenDisabled() {
  if (_initializationCT) _initializationCT->Cancel();
  _initializationCT.reset();
  // Cleared, not disposed, as the same bag takes subscriptions again at the next enable.
  LifetimeDisposables.Clear();
  OnSystemDisable();
}

void BaseSystem::WhenDestroyed() {
  if (auto* container = SystemsContainer::Existing()) container->RemoveSystemFromCatalog(typeid(*this));
}

void BaseSystem::EveryFrame() {
  if (Initialized.Value()) OnSystemUpdate();
}
void BaseSystem::EveryPhysicsStep() {
  if (Initialized.Value()) OnSystemFixedUpdate();
}
void BaseSystem::EveryLateFrame() {
  if (Initialized.Value()) OnSystemLateUpdate();
}

void BaseSystem::CheckForDependentSystems() {
  auto required = SystemClasses::Markers(typeid(*this)).RequireAnotherSystems;
  if (required.empty()) return;
  auto* container = SystemsContainer::Instance();
  std::vector<std::type_index> checked;
  for (auto type : required) {
    // A class and its base may list the same requirement; it is looked up and reported once per
    // check.
    if (std::find(checked.begin(), checked.end(), type) != checked.end()) continue;
    checked.push_back(type);
    if (!container || !container->CheckIfSystemEnabled(type))
      LogError("Missing required system! EntitySystem = " + FullTypeName(typeid(*this)) +
               "; requiredSystem = " + FullTypeName(type));
  }
}

}  // namespace Skarnel::Core
