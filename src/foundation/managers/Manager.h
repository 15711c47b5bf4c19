#pragma once
// A manager: one behaviour per manager type, catalogued on creation, initialised asynchronously on each enable, and
// registered (found by Managers::Resolve and by waiters) once that initialisation has completed.
//
//   class MSound final : public Manager<MSound> {
//     Engine::Task<> ManagerInitialization() override;   // await other managers, read settings, subscribe
//   };
#include <string>
#include <typeinfo>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/reactive/Disposable.h"
#include "foundation/core/EngineHooks.h"
#include "foundation/core/MBWithLog.h"
#include "foundation/core/TaskWatch.h"
#include "foundation/core/TypeName.h"
#include "foundation/managers/ManagersContainer.h"

namespace Kestrine::Common::ManagersCore {

/// The non-generic base; the registry stores managers under it.
template <>
class Manager<void> : public Brannock::Utilities::MBWithLog {
 public:
  void WhenCreated() override {}
  void WhenStarted() override {}
  void WhenEnabled() override {}
  void WhenDisabled() override {}
  void WhenDestroyed() override {}
};

template <class T>
class Manager : public Manager<void> {
 public:
  Manager() {
    for (auto& name : Foundation::DeclaredHooks<T>(Foundation::LifecycleHooks()))
      Engine::Logger::Error("[Manager]: Prohibited method declared! Manager = " + Foundation::FullTypeName<T>() +
                            "; methodName = " + name);
  }

  void WhenCreated() override {
    if (auto* container = ManagersContainer::Instance()) container->AddManagerToCatalog(typeid(*this));
  }
  void WhenEnabled() override {
    _skipRegistrationOnEnable = false;
    Engine::Ref<Manager> self(this);
    Foundation::OnTaskCompleted(ManagerInitialization(), [self] {
      if (!self || self->_skipRegistrationOnEnable) return;
      if (auto* container = ManagersContainer::Instance()) container->RegisterManager<T>(self.TryGet());
    }).AddTo(LifetimeDisposables);
  }
  void WhenStarted() override {}
  void WhenDisabled() override {
    if (auto* container = ManagersContainer::Existing()) container->UnregisterManager<T>(this);
    LifetimeDisposables.Clear();  // drops a pending registration; a running initialisation keeps running
    OnManagerDisable();
  }
  void WhenDestroyed() override {
    if (auto* container = ManagersContainer::Existing()) container->RemoveManagerFromCatalog(typeid(*this));
  }

 protected:
  /// The manager's set-up; it is registered when the task completes successfully.
  virtual Engine::Task<> ManagerInitialization() { return Engine::CompletedTask(); }
  virtual void OnManagerDisable() {}

  /// This enable cycle will not register the manager, and a registration already made is removed.
  void AbortRegistration() {
    _skipRegistrationOnEnable = true;
    LifetimeDisposables.Clear();
    if (auto* container = ManagersContainer::Instance()) container->UnregisterManager<T>(this);
  }
  /// Registers now, without waiting for the initialisation.
  void ForceRegistration() {
    _skipRegistrationOnEnable = true;
    auto* container = ManagersContainer::Instance();
    if (!container) return;
    if (container->Resolve<T>()) {
      Engine::Logger::Info("[Manager]: Manager " + Foundation::FullTypeName<T>() + " is already registered.");
      return;
    }
    container->RegisterManager<T>(this);
  }

  Engine::CompositeDisposable LifetimeDisposables;

 private:
  bool _skipRegistrationOnEnable = false;
};

}  // namespace Kestrine::Common::ManagersCore
