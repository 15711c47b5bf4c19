#pragma once
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "game/quality/IQualityManager.h"

/// Keeps heavy objects and a heavy behaviour on only from an engine quality level up, re-checked at every change of
/// the quality.
class QualityDependent final : public Engine::Behaviour {
 public:
  void Setup();

  void WhenEnabled() override;
  void WhenStarted() override { Setup(); }
  void WhenDestroyed() override { _subscription.Dispose(); }

  static void Describe(Engine::TypeBuilder<QualityDependent>& type);

 private:
  Engine::Task<> AwaitQualityManager();
  bool IsHighQuality() const;

  int _minQualityIndex = 2;
  Engine::Ref<Engine::Behaviour> _heavyScript;
  std::vector<Engine::Ref<Engine::SceneObject>> _heavyObjects;
  Zelmora::GameGraphics::IQualityManager* qualityManager = nullptr;
  Engine::Disposable _subscription;
};
