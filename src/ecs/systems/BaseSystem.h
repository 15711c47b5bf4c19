#pragma once
// A system: a behaviour whose set-up is asynchronous. Its per-frame hooks run only while Initialized is true, which
// it turns when OnSystemEnable completes; it is set false again at the next enable.
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "foundation/core/MBWithLog.h"

namespace Skarnel::Core {

class BaseSystem : public Brannock::Utilities::MBWithLog {
 public:
  const std::vector<std::string>& Tags() const { return _tags; }
  Engine::ReactiveProperty<bool> Initialized{false};

  // The engine's hooks; subclasses use the On… hooks below.
  void WhenCreated() override;
  void WhenStarted() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenDestroyed() override;
  void EveryFrame() override;
  void EveryPhysicsStep() override;
  void EveryLateFrame() override;

 protected:
  virtual Engine::Task<> Initialization(Engine::CancellationToken token);
  virtual Engine::Task<> OnSystemEnable() { return Engine::CompletedTask(); }
  virtual void OnSystemDisable() {}
  virtual void OnSystemUpdate() {}
  virtual void OnSystemFixedUpdate() {}
  virtual void OnSystemLateUpdate() {}

  Engine::CompositeDisposable LifetimeDisposables;

 private:
  Engine::Task<> RunInitialization(Engine::CancellationToken token);
  void CheckForDependentSystems();

  std::vector<std::string> _tags;
  std::shared_ptr<Engine::CancellationTokenSource> _initializationCT;
};

}  // namespace Skarnel::Core
