#pragma once
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Light.h"
#include "engine/reactive/ReactiveProperty.h"
#include "foundation/managers/Manager.h"
#include "game/colors/ColorSchemesConfig.h"

namespace Zelmora::Tarnwick::AppManagers {

class MData;
class MGame;
class MWorld;

/// Chooses the colour scheme of each loaded level by the rule of its asset, and keeps the scene's own lighting from
/// start-up for the schemes that use it. The colour-scheme system applies what it chooses.
class MColorSchemes final : public Kestrine::Common::ManagersCore::Manager<MColorSchemes> {
 public:
  using Scheme = Engine::AssetReference<Configs::ColorSchemeConfig>;

  /// None until the first choice; publishes only a scheme other than the one it holds.
  Engine::ReactiveProperty<Scheme> CurrentScheme;

  Engine::Light* DirectionalLight() const { return _directionalLight.TryGet(); }
  const Configs::LightSettings& DefaultLightSettings() const { return _defaultLightSettings; }
  const Configs::EnvironmentLightSettings& DefaultEnvironmentLightSettings() const {
    return _defaultEnvironmentLightSettings;
  }
  const Configs::ShadowsSettings& DefaultShadowsSettings() const { return _defaultShadowsSettings; }
  const Configs::FogSettings& DefaultFogSettings() const { return _defaultFogSettings; }

  /// "Name (full class name)": how a scheme is named in the log.
  static std::string SchemeName(const Scheme& scheme);

  static void Describe(Engine::TypeBuilder<MColorSchemes>& type);

 protected:
  Engine::Task<> ManagerInitialization() override;

 private:
  /// Logs what the scene lacks; false when something is.
  bool CheckSettings();
  void TakeSnapshot();
  void ChooseScheme(bool levelLoaded);
  void CountWin();
  int RandomSchemeIndex() const;

  Engine::AssetReference<Configs::ColorSchemesConfig> _schemesConfig;
  Engine::Ref<Engine::Light> _directionalLight;
  int _currentSchemeIndex = 0;
  /// Wins since the last choice of the rule RandomEveryXCompletedLevels.
  int _completedLevelInterval = 0;
  bool _updateSchemeOnProgress = false;
  Engine::Ref<MData> _data;
  Engine::Ref<MGame> _game;
  Engine::Ref<MWorld> _world;
  Configs::LightSettings _defaultLightSettings;
  Configs::EnvironmentLightSettings _defaultEnvironmentLightSettings;
  Configs::ShadowsSettings _defaultShadowsSettings;
  Configs::FogSettings _defaultFogSettings;
};

}  // namespace Zelmora::Tarnwick::AppManagers
