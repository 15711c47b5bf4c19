/*
 * Follows the colour scheme manager's current scheme and pushes each new one into the scene's
 * light, the global render settings and the registered targets. A scheme change updates all
 * targets registered at that moment, and a target that registers later is coloured on its own, so
 * both routes end in UpdateSchemeEntity. Each settings group is taken either from the scheme or
 * from the manager's defaults, as the scheme's flag for that group says.
 */
#include "game/colors/BSColorScheme.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/graphics/RenderSettings.h"
#include "foundation/managers/Managers.h"
#include "game/colors/CImageColorScheme.h"
#include "game/colors/CRendererColorScheme.h"
#include "game/colors/CTextColorScheme.h"

namespace Zelmora::Tarnwick::Systems {

using Components::CColorScheme;
using Configs::ColorSchemeConfig;

namespace {
/// The first entry whose identifier is exactly `id`, or nullptr.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, const std::string& id) {
  for (auto& entry : entries)
    if (entry.ID() == id) return &entry;
  return nullptr;
}
}  // namespace

Engine::Task<> BSColorScheme::OnSystemEnable() {
  _colorSchemes = co_await Kestrine::Common::ManagersCore::Managers::ResolveAsync<AppManagers::MColorSchemes>();
  if (!_colorSchemes) throw std::runtime_error("MColorSchemes is not registered");
  _colorSchemes->CurrentScheme.Subscribe([this](const Scheme& scheme) { ApplyScheme(scheme); })
      .AddTo(LifetimeDisposables);
}

void BSColorScheme::OnInfoRegistered(CColorScheme& info) {
  // While the manager is still being resolved or has no scheme yet, the target is left alone; the
  // next ApplyScheme reaches it through the list of registered targets.
  if (_colorSchemes && _colorSchemes->CurrentScheme.Value()) UpdateSchemeEntity(info);
}

void BSColorScheme::ApplyScheme(const Scheme& scheme) {
  // A null scheme leaves the scene and the targets as they are.
  if (!scheme) return;
  Engine::Logger::Info("Scheme changed: " + AppManagers::MColorSchemes::SchemeName(scheme));
  ApplySchemeLight(*scheme);
  ApplySchemeEnvironmentLight(*scheme);
  ApplySchemeShadows(*scheme);
  ApplySchemeFog(*scheme);
  // The world is lit from the render settings every frame, so the environment needs no separate refresh.
  for (auto* info : std::vector<CColorScheme*>(InfoListOf<CColorScheme>().begin(), InfoListOf<CColorScheme>().end()))
    UpdateSchemeEntity(*info);
}

void BSColorScheme::ApplySchemeLight(const ColorSchemeConfig& scheme) {
  // The flag switches the whole group: with defaults on, none of the scheme's own light values are
  // used.
  const auto& settings = scheme.UseDefaultLight() ? _colorSchemes->DefaultLightSettings() : scheme.LightSettings();
  auto* light = _colorSchemes->DirectionalLight();
  // Without a directional light there is nothing to set, and the rest of the scheme is still
  // applied.
  if (!light) return;
  light->GetTransform().SetLocalEulerAngles(settings.LightAngle);
  light->SetColor(settings.LightColor);
  light->SetIntensity(settings.LightIntensity);
  light->SetBounceIntensity(settings.LightIndirectMultiplier);
}

void BSColorScheme::ApplySchemeEnvironmentLight(const ColorSchemeConfig& scheme) {
  const auto& settings = scheme.UseDefaultEnvironmentLight() ? _colorSchemes->DefaultEnvironmentLightSettings()
                                                             : scheme.EnvironmentLightSettings();
  auto& scene = Engine::RenderSettings::Current();
  // Written in both cases, so a scheme without a sky material also switches off the sky of the
  // scheme before it. The two sky colours then keep their old values.
  scene.hasSkybox = static_cast<bool>(settings.SkyBoxMaterial);
  if (const auto& sky = settings.SkyBoxMaterial) {
    scene.skyTop = sky->GetColor();
    scene.skyHorizon = sky->Emission();
  }
  scene.ambientIntensity = settings.AmbientIntensity;
}

void BSColorScheme::ApplySchemeShadows(const ColorSchemeConfig& scheme) {
  const auto& settings =
      scheme.UseDefaultShadows() ? _colorSchemes->DefaultShadowsSettings() : scheme.ShadowsSettings();
  // The shadow colour belongs to the render settings and is set even when there is no directional
  // light; strength and type belong to the light itself.
  Engine::RenderSettings::Current().subtractiveShadowColor = settings.ShadowsColor;
  if (auto* light = _colorSchemes->DirectionalLight()) {
    light->SetShadowStrength(settings.ShadowsStrength);
    light->SetShadows(settings.ShadowsType);
  }
}

void BSColorScheme::ApplySchemeFog(const ColorSchemeConfig& scheme) {
  const auto& settings = scheme.UseDefaultFog() ? _colorSchemes->DefaultFogSettings() : scheme.FogSettings();
  auto& scene = Engine::RenderSettings::Current();
  // The remaining fog values are written even when fog is off, so nothing of the previous scheme's
  // fog stays behind.
  scene.fog = settings.Fog;
  scene.fogColor = settings.FogColor;
  scene.fogDensity = settings.FogDensity;
  scene.fogMode = settings.FogMode;
  scene.fogStart = settings.FogStart;
  scene.fogEnd = settings.FogEnd;
}

// Needs a current scheme, because the pointer is dereferenced unchecked; both callers test for one
// first.
void BSColorScheme::UpdateSchemeEntity(CColorScheme& info) const {
  const auto& scheme = *_colorSchemes->CurrentScheme.Value();
  // Compares the exact dynamic type. The three target classes are final, so no subclass can slip
  // past, and a match makes the static_cast below valid. A plain CColorScheme matches no branch.
  const auto& kind = typeid(info);
  if (kind == typeid(Components::CImageColorScheme)) {
    auto* image = static_cast<Components::CImageColorScheme&>(info).TargetImage();
    // With no entry for the identifier, or no image assigned, nothing is written: an image listed
    // in one scheme but not in the next keeps the first one's colour.
    if (auto* entry = FindEntry(scheme.ImageColorSchemes(), info.ID()); entry && image) image->SetColor(entry->Color());
  } else if (kind == typeid(Components::CTextColorScheme)) {
    auto* text = static_cast<Components::CTextColorScheme&>(info).TargetText();
    if (auto* entry = FindEntry(scheme.TextColorSchemes(), info.ID()); entry && text) text->SetColor(entry->Color());
  } else if (kind == typeid(Components::CRendererColorScheme)) {
    // Renderers take the entry's whole material list instead of a single colour.
    auto* renderer = static_cast<Components::CRendererColorScheme&>(info).TargetRenderer();
    if (auto* entry = FindEntry(scheme.RendererColorSchemes(), info.ID()); entry && renderer)
      renderer->SetMaterials(entry->Materials());
  }
}

}  // namespace Zelmora::Tarnwick::Systems
