/*
 * Fills the application's type registry, tying C++ types and enum values to text names.
 * RegisterTypes fetches the registry once and hands the same reference to two local helpers, one
 * for configuration types and one for behaviours. It then passes it to the collection, colour
 * scheme and quality modules, which add their own types. The names are string literals independent
 * of the C++ identifiers, so renaming a class does not change the name it is registered under.
 */
#include "game/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdvertisingSettings.h"
#include "game/camera/MCamera.h"
#include "game/collection/RegisterCollectionTypes.h"
#include "game/colors/RegisterColorSchemeTypes.h"
#include "game/configs/CollectionConfig.h"
#include "game/configs/CoreConfig.h"
#include "game/configs/DevConfig.h"
#include "game/configs/DynamicDifficultyConfig.h"
#include "game/configs/LevelsConfig.h"
#include "game/configs/SoundsConfig.h"
#include "game/configs/UpgradesConfig.h"
#include "game/configs/VibrationsConfig.h"
#include "game/core/AppCore.h"
#include "game/core/AppLoader.h"
#include "game/core/AppParameters.h"
#include "game/data/LevelData.h"
#include "game/data/MConfig.h"
#include "game/data/MData.h"
#include "game/data/Params.h"
#include "game/feedback/MSound.h"
#include "game/feedback/MVibrations.h"
#include "game/input/MInput.h"
#include "game/quality/RegisterQualityTypes.h"
#include "game/round/MDynamicDifficulty.h"
#include "game/round/MGame.h"
#include "game/round/MRateUs.h"
#include "game/world/MWorld.h"

namespace Game {

using namespace Zelmora::Tarnwick;
using namespace Zelmora::Tarnwick::Configs;
using namespace Zelmora::Tarnwick::AppManagers;

namespace {
// Registers the integer vector first, then the enums, then the configuration types and
// dictionaries.
void RegisterConfigs(Engine::TypeRegistry& registry) {
  // The level interval is the foundation's integer vector, which registers nothing itself.
  if (!registry.Find<Kestrine::Common::Int2>())
    registry.Add<Kestrine::Common::Int2>("Kestrine.Common.Int2")
        .Field("x", &Kestrine::Common::Int2::x)
        .Field("y", &Kestrine::Common::Int2::y);

  // Each pair ties a text name to a value. A new enumerator is not picked up by itself; it needs
  // its own pair here.
  registry.Enum<SoundTypes>({{"UIButtonClick", SoundTypes::UIButtonClick},
                             {"LevelCompleted", SoundTypes::LevelCompleted},
                             {"LevelFailed", SoundTypes::LevelFailed},
                             {"Collision", SoundTypes::Collision}});
  registry.Enum<MusicTypes>({{"DefaultMusic", MusicTypes::DefaultMusic}});
  registry.Enum<VibrationsTypes>({{"UIButtonClick", VibrationsTypes::UIButtonClick},
                                  {"RoundWin", VibrationsTypes::RoundWin},
                                  {"RoundLose", VibrationsTypes::RoundLose}});
  using Choose = LevelsConfig::OnAllCompletedChoose;
  // The enum is nested in LevelsConfig, so the alias above keeps this table readable.
  registry.Enum<Choose>({{"RandomFromAll", Choose::RandomFromAll},
                         {"LoopAll", Choose::LoopAll},
                         {"RandomFromInterval", Choose::RandomFromInterval},
                         {"LoopInterval", Choose::LoopInterval}});
  registry.Enum<DisplayOptions>({{"ShowOnInput", DisplayOptions::ShowOnInput},
                                 {"Always", DisplayOptions::Always},
                                 {"Hide", DisplayOptions::Hide}});

  registry.Add<CoreConfig>("Zelmora.Tarnwick.Configs.CoreConfig");
  registry.Add<LevelsConfig>("Zelmora.Tarnwick.Configs.LevelsConfig");
  registry.Add<UpgradesConfig>("Zelmora.Tarnwick.Configs.UpgradesConfig");
  // A nested type needs an entry of its own besides that of UpgradesConfig; its registered name
  // spells the nesting with a dot.
  registry.Add<UpgradesConfig::UpgradeItem>("Zelmora.Tarnwick.Configs.UpgradesConfig.UpgradeItem");
  registry.Add<CollectionConfig>("Zelmora.Tarnwick.Configs.CollectionConfig");
  registry.Add<SkinItemConfig>("Zelmora.Tarnwick.Configs.SkinItemConfig");
  registry.Add<DevConfig>("Zelmora.Tarnwick.Configs.DevConfig");
  registry.Add<DynamicDifficultyConfig>("Zelmora.Tarnwick.Configs.DynamicDifficultyConfig");
  registry.Add<AudioClipParameters>("Zelmora.Tarnwick.Configs.AudioClipParameters");
  // Dictionaries do not go through a plain Add. Each calls its own static Register with itself as
  // the template argument and passes a table of key names; this one takes the table for
  // SoundTypes, and the music and vibration dictionaries take theirs.
  SoundsDictionary::Register<SoundsDictionary>(registry, "Zelmora.Tarnwick.Configs.SoundsDictionary", SoundTypesNames);
  MusicDictionary::Register<MusicDictionary>(registry, "Zelmora.Tarnwick.Configs.MusicDictionary", MusicTypesNames);
  registry.Add<SoundsConfig>("Zelmora.Tarnwick.Configs.SoundsConfig");
  registry.Add<VibrationParameters>("Zelmora.Tarnwick.Configs.VibrationParameters");
  VibrationsDictionary::Register<VibrationsDictionary>(registry, "Zelmora.Tarnwick.Configs.VibrationsDictionary",
                                                       VibrationsTypesNames);
  registry.Add<VibrationsConfig>("Zelmora.Tarnwick.Configs.VibrationsConfig");
  // Registered under a bare name without a namespace prefix, as are Params and AdsManager below.
  // AdsManager::appKey loads its configuration as this type.
  registry.Add<AdvertisingSettings>("AdvertisingSettings");
}

// Covers the managers, the level data, the parameters and the start-up types. Adding a type here
// only makes it known to the registry; no instance is created by this function itself.
void RegisterBehaviours(Engine::TypeRegistry& registry) {
  registry.Add<MConfig>("Zelmora.Tarnwick.AppManagers.MConfig");
  registry.Add<MData>("Zelmora.Tarnwick.AppManagers.MData");
  registry.Add<MWorld>("Zelmora.Tarnwick.AppManagers.MWorld");
  registry.Add<MInput>("Zelmora.Tarnwick.AppManagers.MInput");
  registry.Add<MSound>("Zelmora.Tarnwick.AppManagers.MSound");
  registry.Add<MVibrations>("Zelmora.Tarnwick.AppManagers.MVibrations");
  registry.Add<MGame>("Zelmora.Tarnwick.AppManagers.MGame");
  registry.Add<MRateUs>("Zelmora.Tarnwick.AppManagers.MRateUs");
  registry.Add<MDynamicDifficulty>("Zelmora.Tarnwick.AppManagers.MDynamicDifficulty");
  registry.Add<MCamera>("Zelmora.Tarnwick.AppManagers.MCamera");
  registry.Add<DataContainers::LevelData>("Zelmora.Tarnwick.DataContainers.LevelData");
  registry.Add<Params>("Params");
  registry.Add<AdsManager>("AdsManager");
  // The first AppCore is the enclosing scope, which also holds AppParameters and AppLoader; the
  // second is the type itself. The registered name therefore repeats the word.
  registry.Add<AppCore::AppCore>("Zelmora.Tarnwick.AppCore.AppCore");
  registry.Add<AppCore::AppParameters>("Zelmora.Tarnwick.AppCore.AppParameters");
  registry.Add<AppCore::AppLoader>("Zelmora.Tarnwick.AppCore.AppLoader");
}
}  // namespace

void RegisterTypes(Engine::Application& app) {
  // Must stay a reference: the registry belongs to the application, and entries added to a copy
  // would be lost when this function returns.
  auto& registry = app.Static<Engine::TypeRegistry>();
  RegisterConfigs(registry);
  RegisterBehaviours(registry);
  // These modules keep their own lists, so a new collection, colour scheme or quality type belongs
  // there and not in the helpers above.
  Zelmora::Tarnwick::AppManagers::RegisterCollectionTypes(registry);
  Zelmora::Tarnwick::RegisterColorSchemeTypes(registry);
  Zelmora::GameGraphics::RegisterQualityTypes(registry);
}

}  // namespace Game
