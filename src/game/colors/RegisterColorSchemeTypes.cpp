/*
 * Makes the colour-scheme types known to the engine by their full names, in one call. Enumerations
 * are registered with their value names, then come the settings and configuration assets, the
 * components, the system and the manager. The system is also entered in a second list,
 * InfoSystemClasses.
 */
#include "game/colors/RegisterColorSchemeTypes.h"

#include "ecs/infos/InfoSystemClasses.h"
#include "game/colors/BSColorScheme.h"
#include "game/colors/CImageColorScheme.h"
#include "game/colors/CRendererColorScheme.h"
#include "game/colors/CTextColorScheme.h"
#include "game/colors/ColorSchemesConfig.h"
#include "game/colors/MColorSchemes.h"

namespace Zelmora::Tarnwick {

using namespace Configs;
using namespace Components;

void RegisterColorSchemeTypes(Engine::TypeRegistry& registry) {
  // The names are written out by hand, so a new rule needs a line here as well as a case in
  // MColorSchemes::ChooseScheme.
  registry.Enum<ColorSchemeChangeLogic>(
      {{"RandomEveryLevel", ColorSchemeChangeLogic::RandomEveryLevel},
       {"RandomEveryXCompletedLevels", ColorSchemeChangeLogic::RandomEveryXCompletedLevels},
       {"ChangeWithLevelProgression", ColorSchemeChangeLogic::ChangeWithLevelProgression}});
  // The engine does not name its fog modes itself.
  if (!registry.EnumValues(typeid(Engine::FogMode)))
    registry.Enum<Engine::FogMode>({{"Linear", Engine::FogMode::Linear},
                                    {"Exponential", Engine::FogMode::Exponential},
                                    {"ExponentialSquared", Engine::FogMode::ExponentialSquared}});

  registry.Add<LightSettings>("Zelmora.Tarnwick.Configs.LightSettings");
  registry.Add<EnvironmentLightSettings>("Zelmora.Tarnwick.Configs.EnvironmentLightSettings");
  registry.Add<ShadowsSettings>("Zelmora.Tarnwick.Configs.ShadowsSettings");
  // Its FogMode field has the enumeration type that is named above.
  registry.Add<FogSettings>("Zelmora.Tarnwick.Configs.FogSettings");
  registry.Add<ImageColorScheme>("Zelmora.Tarnwick.Configs.ImageColorScheme");
  registry.Add<TextColorScheme>("Zelmora.Tarnwick.Configs.TextColorScheme");
  registry.Add<RendererColorScheme>("Zelmora.Tarnwick.Configs.RendererColorScheme");
  // MColorSchemes::SchemeName spells out this same full name in its own literal, so a rename has
  // to change both.
  registry.Add<ColorSchemeConfig>("Zelmora.Tarnwick.Configs.ColorSchemeConfig");
  registry.Add<ColorSchemesConfig>("Zelmora.Tarnwick.Configs.ColorSchemesConfig");

  registry.Add<CColorScheme>("Zelmora.Tarnwick.Components.CColorScheme");
  registry.Add<CImageColorScheme>("Zelmora.Tarnwick.Components.CImageColorScheme");
  registry.Add<CTextColorScheme>("Zelmora.Tarnwick.Components.CTextColorScheme");
  registry.Add<CRendererColorScheme>("Zelmora.Tarnwick.Components.CRendererColorScheme");
  registry.Add<Systems::BSColorScheme>("Zelmora.Tarnwick.Systems.BSColorScheme");
  // The system is the one type here that needs both registrations: the registry entry above and
  // this one.
  Kestrine::Common::InfoSystems::InfoSystemClasses::Add<Systems::BSColorScheme>();
  registry.Add<AppManagers::MColorSchemes>("Zelmora.Tarnwick.AppManagers.MColorSchemes");
}

}  // namespace Zelmora::Tarnwick
