/*
 * Declares the manager that follows round results; its thresholds come from a config asset and its
 * two collaborators are resolved during initialization.
 */
#pragma once
#include "engine/assets/AssetReference.h"
#include "engine/assets/TypeBuilder.h"
#include "foundation/managers/Manager.h"
#include "game/configs/DynamicDifficultyConfig.h"

namespace Zelmora::Tarnwick::AppManagers {

class MData;
class MGame;

/// Counts rounds and the win and loss streaks in the saved data.
class MDynamicDifficulty final : public Kestrine::Common::ManagersCore::Manager<MDynamicDifficulty> {
 public:
  void ApplyDifficulty() {}

  static void Describe(Engine::TypeBuilder<MDynamicDifficulty>& type) {
    type.Field("_difConfig", &MDynamicDifficulty::_difConfig);
  }

 protected:
  Engine::Task<> ManagerInitialization() override;

 private:
  void AdjustDifficulty(bool roundWon);
  void IncreaseDifficulty() {}
  void DecreaseDifficulty() {}

  // Described as a template field under the same name; initialization aborts the registration when
  // it is empty.
  Engine::AssetReference<Configs::DynamicDifficultyConfig> _difConfig;
  Engine::Ref<MData> _data;
  Engine::Ref<MGame> _game;
};

}  // namespace Zelmora::Tarnwick::AppManagers
