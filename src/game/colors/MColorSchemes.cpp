/*
 * Chooses a colour scheme when a level loads and records the scene's own light, shadow, sky and
 * fog values at start-up. Initialization checks the settings, waits for three managers, takes the
 * snapshot and then subscribes to level loads and wins. A win only updates a counter and a flag; a
 * level load reads them, so the scheme changes with a new level and not during the win. The result
 * goes out through CurrentScheme.
 */
#include "game/colors/MColorSchemes.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/RenderSettings.h"
#include "foundation/managers/Managers.h"
#include "game/data/MData.h"
#include "game/round/MGame.h"
#include "game/world/MWorld.h"

namespace Zelmora::Tarnwick::AppManagers {

using Kestrine::Common::ManagersCore::Managers;
using Logic = Configs::ColorSchemeChangeLogic;

void MColorSchemes::Describe(Engine::TypeBuilder<MColorSchemes>& type) {
  type.Field("_schemesConfig", &MColorSchemes::_schemesConfig)
      .Field("_directionalLight", &MColorSchemes::_directionalLight);
}

// Takes the text after the last slash, so "Colors/Night" is logged as "Night (...)". Without a
// slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
std::string MColorSchemes::SchemeName(const Scheme& scheme) {
  const auto& path = scheme.Path();
  return path.substr(path.rfind('/') + 1) + " (Zelmora.Tarnwick.Configs.ColorSchemeConfig)";
}

Engine::Task<> MColorSchemes::ManagerInitialization() {
  if (!CheckSettings()) {
    AbortRegistration();
    co_return;
  }
  _data = co_await Managers::ResolveAsync<MData>();
  _game = co_await Managers::ResolveAsync<MGame>();
  _world = co_await Managers::ResolveAsync<MWorld>();
  if (!_data || !_game || !_world) {
    LogError("Couldn't initialize: the data, game or world manager is missing");
    AbortRegistration();
    co_return;
  }

  // Must come before the subscriptions: the first one can choose a scheme at once, and a scheme
  // applied to the scene would then end up in the snapshot.
  TakeSnapshot();
  // A level that is already loaded gets its scheme at once.
  _world->LevelLoaded.Subscribe([this](bool loaded) { ChooseScheme(loaded); }).AddTo(LifetimeDisposables);
  _game->WinConditionReached.Subscribe([this] { CountWin(); }).AddTo(LifetimeDisposables);
}

// Runs through all the checks instead of stopping at the first failure, so one start logs each
// missing setting.
bool MColorSchemes::CheckSettings() {
  bool complete = true;
  auto require = [&](bool set, const char* missing) {
    if (set) return;
    LogError(missing);
    complete = false;
  };
  require(static_cast<bool>(_schemesConfig), "ColorSchemesConfig is not stated");
  require(static_cast<bool>(_directionalLight), "Directional light is not stated");
  if (_schemesConfig) {
    require(!_schemesConfig->ColorSchemes().empty(), "ColorSchemesConfig has no color schemes");
    bool schemesSet = true;
    // One flag for the whole list: several unset schemes still give a single message.
    for (auto& scheme : _schemesConfig->ColorSchemes()) schemesSet = schemesSet && static_cast<bool>(scheme);
    require(schemesSet, "A color scheme of ColorSchemesConfig is not stated");
  }
  return complete;
}

void MColorSchemes::TakeSnapshot() {
  auto& light = *_directionalLight;
  auto& scene = Engine::RenderSettings::Current();
  _defaultLightSettings.LightAngle = light.GetTransform().LocalEulerAngles();
  _defaultLightSettings.LightColor = light.GetColor();
  _defaultLightSettings.LightIntensity = light.Intensity();
  _defaultLightSettings.LightIndirectMultiplier = light.BounceIntensity();

  // The shadow colour belongs to the scene, while strength and kind belong to the light.
  _defaultShadowsSettings.ShadowsColor = scene.subtractiveShadowColor;
  _defaultShadowsSettings.ShadowsStrength = light.ShadowStrength();
  _defaultShadowsSettings.ShadowsType = light.Shadows();

  // The scene's sky is two colours; the snapshot keeps them as a sky material, or none when the scene has no sky.
  if (scene.hasSkybox) {
    auto sky = std::make_shared<Engine::Material>(scene.skyTop);
    sky->SetEmission(scene.skyHorizon);
    _defaultEnvironmentLightSettings.SkyBoxMaterial = Engine::AssetReference<Engine::Material>("", sky);
  }
  _defaultEnvironmentLightSettings.AmbientIntensity = scene.ambientIntensity;

  _defaultFogSettings.Fog = scene.fog;
  _defaultFogSettings.FogColor = scene.fogColor;
  _defaultFogSettings.FogDensity = scene.fogDensity;
  _defaultFogSettings.FogMode = scene.fogMode;
  _defaultFogSettings.FogStart = scene.fogStart;
  _defaultFogSettings.FogEnd = scene.fogEnd;
}

int MColorSchemes::RandomSchemeIndex() const {
  return Engine::Application::Current().GetRandom().Range(0, static_cast<int>(_schemesConfig->ColorSchemes().size()));
}

void MColorSchemes::ChooseScheme(bool levelLoaded) {
  if (!levelLoaded) return;
  const auto& schemes = _schemesConfig->ColorSchemes();
  switch (_schemesConfig->changeLogic) {
    case Logic::RandomEveryLevel:
      _currentSchemeIndex = RandomSchemeIndex();
      break;
    case Logic::RandomEveryXCompletedLevels:
      // Without enough wins since the last choice, a newly loaded level keeps the current scheme.
      if (!_updateSchemeOnProgress) return;
      _updateSchemeOnProgress = false;
      _completedLevelInterval = 0;
      _currentSchemeIndex = RandomSchemeIndex();
      break;
    case Logic::ChangeWithLevelProgression:
      // Integer division gives each scheme a run of levels, and the remainder wraps round. With
      // interval 3 and 4 schemes, level 7 gets index 2 and level 12 gets index 0 again.
      _currentSchemeIndex = (_data->Level.Value() / _schemesConfig->interval) % static_cast<int>(schemes.size());
      break;
  }
  CurrentScheme = schemes.at(_currentSchemeIndex);
}

void MColorSchemes::CountWin() {
  _completedLevelInterval += 1;
  // The flag stays set until the next load under RandomEveryXCompletedLevels, which also resets
  // the counter. With interval 3, the third win sets it.
  if (_completedLevelInterval >= _schemesConfig->interval) _updateSchemeOnProgress = true;
}

}  // namespace Zelmora::Tarnwick::AppManagers
