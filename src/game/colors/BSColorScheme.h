#pragma once
#include "ecs/infos/BaseInfoSystem.h"
#include "engine/core/Ref.h"
#include "game/colors/CColorScheme.h"
#include "game/colors/MColorSchemes.h"

namespace Zelmora::Tarnwick::Systems {

/// Applies the current colour scheme: the scene's light, environment, shadows and fog, and the colours of every
/// colour-scheme target, also of targets that register later. It has no per-frame work.
class BSColorScheme final : public Kestrine::Common::InfoSystems::BaseSystem<Components::CColorScheme> {
 public:
  void OnInfoRegistered(Components::CColorScheme& info) override;

 protected:
  Engine::Task<> OnSystemEnable() override;
  void OnSystemDisable() override {}

 private:
  using Scheme = AppManagers::MColorSchemes::Scheme;

  void ApplyScheme(const Scheme& scheme);
  void ApplySchemeLight(const Configs::ColorSchemeConfig& scheme);
  void ApplySchemeEnvironmentLight(const Configs::ColorSchemeConfig& scheme);
  void ApplySchemeShadows(const Configs::ColorSchemeConfig& scheme);
  void ApplySchemeFog(const Configs::ColorSchemeConfig& scheme);
  void UpdateSchemeEntity(Components::CColorScheme& info) const;

  Engine::Ref<AppManagers::MColorSchemes> _colorSchemes;
};

}  // namespace Zelmora::Tarnwick::Systems
