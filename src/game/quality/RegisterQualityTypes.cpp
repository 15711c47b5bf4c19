/*
 * Gives the type registry string names for the graphics quality enums, data, settings table,
 * manager and components. The enums and the data record go in first, then the table keyed by
 * quality name, then the remaining types. A registered string is separate from the C++ name beside
 * it, so renaming a class leaves its registered name as it was.
 */
#include "game/quality/RegisterQualityTypes.h"

#include "game/quality/ImageEffects.h"
#include "game/quality/MShadersWarmUpHelper.h"
#include "game/quality/QualityConfig.h"
#include "game/quality/QualityDependent.h"
#include "game/quality/QualityManager.h"

namespace Zelmora::GameGraphics {

void RegisterQualityTypes(Engine::TypeRegistry& registry) {
  registry.Enum<GeneralDownsample>({{"Native", GeneralDownsample::Native},
                                    {"Downsample2x2", GeneralDownsample::Downsample2x2},
                                    {"Downsample4x4", GeneralDownsample::Downsample4x4}});
  registry.Enum<AntiAliasing>({{"None", AntiAliasing::None},
                               {"Multisampling2x", AntiAliasing::Multisampling2x},
                               {"Multisampling4x", AntiAliasing::Multisampling4x},
                               {"Multisampling8x", AntiAliasing::Multisampling8x}});
  registry.Enum<TargetFps>({{"Fps30", TargetFps::Fps30}, {"Fps60", TargetFps::Fps60}});
  registry.Add<QualityData>("Zelmora.GameGraphics.QualityData");
  std::vector<std::pair<std::string_view, Quality>> names;
  // The index in QualityNames is cast straight to Quality, so the names must stand in the order of
  // the enum's values: entry 0 names the quality whose value is 0, entry 1 that of value 1.
  for (int quality = 0; quality < static_cast<int>(QualityNames.size()); ++quality)
    names.emplace_back(QualityNames[quality], static_cast<Quality>(quality));
  QualitySettingsDict::Register<QualitySettingsDict>(registry, "Zelmora.GameGraphics.QualitySettingsDict", names);
  registry.Add<QualityConfig>("Zelmora.GameGraphics.QualityConfig");
  registry.Add<QualityManager>("Zelmora.GameGraphics.QualityManager");
  registry.Add<QualityDependent>("QualityDependent");
  registry.Add<ImageEffects>("ImageEffects");
  registry.Add<MShadersWarmUpHelper>("Zelmora.GameGraphics.MShadersWarmUpHelper");
}

}  // namespace Zelmora::GameGraphics
