#pragma once
// Runs frame-stepped routines for code that is not itself a behaviour. The host is made by an engine start-up hook
// after the first scene has loaded and survives scene loads.
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"

namespace Zelmora::Utils {

class IRoutineHost {
 public:
  virtual ~IRoutineHost() = default;
  virtual Engine::Task<> Run(Engine::Task<> routine) = 0;
  virtual void Stop(const Engine::Task<>& handle) = 0;
};

class RoutineHost final : public Engine::Behaviour, public IRoutineHost {
 public:
  static constexpr const char* ObjectName = "RoutineHost [DontDestroyOnLoad]";

  /// The host, or nullptr before its start-up hook ran.
  static IRoutineHost* Instance();
  /// The engine start-up hook.
  static void CreateHost();

  Engine::Task<> Run(Engine::Task<> routine) override { return StartRoutine(std::move(routine)); }
  void Stop(const Engine::Task<>& handle) override { StopRoutine(handle); }
};

/// The static entry to the host. Used before the host exists it throws, rather than keep an empty host for good.
class RoutineHostExtension {
 public:
  static Engine::Task<> Run(Engine::Task<> routine);
  static void Stop(const Engine::Task<>& handle);
};

}  // namespace Zelmora::Utils
