#include "game/data/MData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/data/DataManagerJson.h"
#include "foundation/managers/Managers.h"
#include "game/data/MConfig.h"

namespace Zelmora::Tarnwick::AppManagers {

void to_json(nlohmann::json& json, const SkinItemData& item) { json = {{"IsUnlocked", item.IsUnlocked}}; }
void from_json(const nlohmann::json& json, SkinItemData& item) { json.at("IsUnlocked").get_to(item.IsUnlocked); }

namespace {
/// An upgrade level is a whole number from 0 to the largest int: any other entry would convert to a wrong level, or
/// to none at all, and index no price. Every stored number, whole or not, reads exactly enough as a double for that.
bool IsUpgradeLevel(double entry) {
  return entry >= 0 && entry <= std::numeric_limits<int>::max() && entry == std::floor(entry);
}

template <class V>
void Assign(Engine::ReactiveCollection<V>& collection, const std::vector<V>& items) {
  collection.Clear();
  for (auto& item : items) collection.Add(item);
}
}  // namespace

Engine::Task<> MData::ManagerInitialization() {
  BindScalars();

  auto config = co_await Kestrine::Common::ManagersCore::Managers::ResolveAsync<MConfig>();
  std::vector<int> defaultUpgrades(config->Upgrades().upgrades.size(), 0);
  Assign(UpgradeLevels, ReadList("UpgradeLevels", defaultUpgrades));

  config = co_await Kestrine::Common::ManagersCore::Managers::ResolveAsync<MConfig>();
  std::vector<SkinItemData> defaultSkins;
  for (auto& page : config->CollectionPages())
    for (std::size_t i = 0; i < page->skinItemConfigs.size(); ++i) defaultSkins.push_back({});
  defaultSkins.at(0).IsUnlocked = true;  // at least one skin is configured
  Assign(SkinItemsData, ReadList("SkinItemsData", defaultSkins));
  if (SelectedSkinId.Value() < 0 || SelectedSkinId.Value() >= static_cast<int>(defaultSkins.size()))
    SelectedSkinId = 0;  // a skin that is not configured reads as none chosen

  OnUpgrade.Subscribe([this] { SetSerializableToPrefs("UpgradeLevels", UpgradeLevels.Items()); })
      .AddTo(LifetimeDisposables);
  OnItemUnlocked
      .Subscribe([this](const std::shared_ptr<CollectionItem>& item) {
        SkinItemsData.Set(item->Id, SkinItemData{true});
        SetSerializableToPrefs("SkinItemsData", SkinItemsData.Items());
      })
      .AddTo(LifetimeDisposables);
}

void MData::BindScalars() {
  for (auto* key : {"Level", "Money", "GamesPlayed", "RoundsPlayed", "WinsInARow", "LosesInARow", "SelectedSkinId"})
    ClampStoredInt(key);
  BindBoolRP(SoundEnabled, "SoundEnabled", true, false);
  BindBoolRP(VibrationEnabled, "VibrationEnabled", true, false);
  BindIntRP(Level, "Level", 0, false);
  if (Level.Value() < 0) Level = 0;  // a negative level reads as absent
  BindIntRP(Money, "Money", 0, false);
  BindBoolRP(TutorialCompleted, "TutorialCompleted", false, false);
  BindIntRP(GamesPlayed, "GamesPlayed", 0, false);
  BindIntRP(RoundsPlayed, "RoundsPlayed", 0, false);
  BindIntRP(WinsInARow, "WinsInARow", 0, false);
  BindIntRP(LosesInARow, "LosesInARow", 0, false);
  BindIntRP(SelectedSkinId, "SelectedSkinId", 0, false);
}

void MData::ClampStoredInt(const std::string& key) {
  auto stored = Store().GetInt(key);
  if (!stored) return;
  auto clamped = std::clamp<std::int64_t>(*stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (clamped != *stored) Store().SetInt(key, clamped);
}

template <class V>
std::vector<V> MData::ReadList(const std::string& key, const std::vector<V>& defaults) {
  // Text of the wrong shape: the same error line as empty text, and the default for this key alone.
  auto wrongShape = [&] {
    Engine::Logger::Error("[DataManager]: couldn't get correct data for serializable from key \"" + key + "\"");
    return defaults;
  };
  std::vector<V> list;
  try {
    // Read straight into the list's own type: a copy of the parsed text would recurse as deep as its nesting.
    if constexpr (std::is_same_v<V, int>) {
      auto levels = GetSerializedFromPrefs(key, std::vector<double>(defaults.begin(), defaults.end()));
      if (!std::all_of(levels.begin(), levels.end(), IsUpgradeLevel)) return wrongShape();
      for (double level : levels) list.push_back(static_cast<int>(level));
    } else {
      list = GetSerializedFromPrefs(key, defaults);
    }
  } catch (const nlohmann::json::exception&) {
    return wrongShape();
  }
  // Skins or upgrades added since the list was stored get their defaults; entries beyond the configuration stay.
  for (std::size_t i = list.size(); i < defaults.size(); ++i) list.push_back(defaults[i]);
  return list;
}

}  // namespace Zelmora::Tarnwick::AppManagers
