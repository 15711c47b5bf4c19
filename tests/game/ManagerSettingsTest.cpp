// Managers placed without the settings they need: each missing one is named, a closing line follows and the manager
// never registers. A configuration without any skin is accepted, and the player data then cannot start.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <typeindex>

#include "GameFixture.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/services/AudioSource.h"
#include "foundation/core/TypeName.h"
#include "game/data/MConfig.h"
#include "game/data/MData.h"
#include "game/feedback/MSound.h"
#include "game/feedback/MVibrations.h"
#include "game/round/MDynamicDifficulty.h"

using namespace Zelmora::Tarnwick::AppManagers;
using Kestrine::Common::ManagersCore::ManagersContainer;
using nlohmann::json;

namespace Tests {

namespace {

/// The test's assets copied to a folder of their own, where a test adds templates of its own.
struct OwnAssets {
  // The process id keeps test programs that run at the same time out of each other's folder.
  // Within one process the path is the same for each instance, so only one may be alive at a time.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tarnwick-settings-" + std::to_string(::getpid()));
  OwnAssets() {
    // Leftovers of an earlier run that ended early must go first, because the copy below fails on
    // files that already exist.
    std::filesystem::remove_all(folder);
    std::filesystem::copy(TestSettings().assetFolder, folder, std::filesystem::copy_options::recursive);
  }
  ~OwnAssets() { std::filesystem::remove_all(folder); }
  /// A template of the audio sources "Music" and "Effects" and one object for each of `components`.
  void Write(const std::string& name, const std::vector<json>& components) {
    // Both sources are in each template, so the names "Music" and "Effects" in the sound manager's
    // fields have an object to refer to.
    json children = json::array({{{"name", "Music"}, {"components", {{{"type", "AudioSource"}}}}},
                                 {{"name", "Effects"}, {"components", {{{"type", "AudioSource"}}}}}});
    for (auto& component : components)
      children.push_back({{"name", component["type"]}, {"components", json::array({component})}});
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test loads the template.
    std::ofstream(folder / (name + ".json")) << json{{"name", name}, {"children", children}}.dump(1);
  }
  Engine::ApplicationSettings Settings() const {
    auto settings = TestSettings();
    settings.assetFolder = folder;
    return settings;
  }
};

/// The error lines of one manager's class, without the class's tag.
std::vector<std::string> ErrorsOf(const std::string& manager) {
  // "<b>[MConfig]:</b> DevConfig is not stated" becomes "DevConfig is not stated". A second tag
  // such as "[SoundManager]:" belongs to the message itself and stays. The tag must stand at the
  // start, so another class's line that merely mentions this one isn't taken.
  const std::string tag = "<b>[" + manager + "]:</b> ";
  std::vector<std::string> lines;
  for (auto& message : Engine::Logger::Recorded())
    if (message.type == Engine::LogType::Error && message.text.starts_with(tag))
      lines.push_back(message.text.substr(tag.size()));
  return lines;
}

// A complete component; the cases take fields away from it, so what they leave out is the only
// thing wrong with it.
const json Config{{"type", "MConfig"},
                  {"_devConfig", "config/DevConfig"},
                  {"_coreConfig", "config/CoreConfig"},
                  {"_levelsConfig", "config/LevelsConfig"},
                  {"_upgradesConfig", "config/UpgradesConfig"},
                  {"_collectionPages", {"config/Page"}}};
const json Sound{
    {"type", "MSound"}, {"_soundsConfig", "config/FewSounds"}, {"_musicSource", "Music"}, {"_soundSource", "Effects"}};

/// `component` with these fields unset; a list of pages gets one unset page.
json Without(json component, std::initializer_list<const char*> fields) {
  // `component` is a copy, so the shared constants stay whole. The pages get a list with one null
  // entry instead of no entries, because an empty list is accepted and would give no error.
  for (auto* field : fields)
    component[field] = std::string(field) == "_collectionPages" ? json::array({nullptr}) : json();
  return component;
}

}  // namespace

TEST(ManagerSettings, EachMissingSettingIsNamedThenTheManagerGivesUpWithoutRegistering) {
  struct Case {
    json component;
    // Serves twice below: its short name selects the log lines, and it is the key under which the
    // manager would be registered.
    std::type_index type;
    std::vector<std::string> lines;
  };
  const std::string configFailed = "Couldn't initialize due to errors";
  const std::string soundFailed = "[SoundManager]: Couldn't initialize due to errors";
  // The lines are compared as a whole list, so order, repeats and extra errors count. The cases
  // with several fields unset show that checking goes on after the first gap and that the closing
  // line comes once, at the end. The difficulty manager's case expects its one line without a
  // closing line.
  const std::vector<Case> cases{
      {Without(Config, {"_devConfig"}), typeid(MConfig), {"DevConfig is not stated", configFailed}},
      {Without(Config, {"_coreConfig"}), typeid(MConfig), {"CoreConfig is not stated", configFailed}},
      {Without(Config, {"_levelsConfig"}), typeid(MConfig), {"LevelsConfig is not stated", configFailed}},
      {Without(Config, {"_upgradesConfig"}), typeid(MConfig), {"UpgradesConfig is not stated", configFailed}},
      {Without(Config, {"_collectionPages"}), typeid(MConfig), {"CollectionPages is not stated", configFailed}},
      {Without(Config, {"_devConfig", "_coreConfig", "_levelsConfig", "_upgradesConfig", "_collectionPages"}),
       typeid(MConfig),
       {"DevConfig is not stated", "CoreConfig is not stated", "LevelsConfig is not stated",
        "UpgradesConfig is not stated", "CollectionPages is not stated", configFailed}},
      {Without(Sound, {"_soundsConfig"}), typeid(MSound), {"[SoundManager]: SoundConfig is not stated", soundFailed}},
      {Without(Sound, {"_musicSource"}), typeid(MSound), {"[SoundManager]: MusicSource is not stated", soundFailed}},
      {Without(Sound, {"_soundSource"}), typeid(MSound), {"[SoundManager]: SoundSource is not stated", soundFailed}},
      {Without(Sound, {"_soundsConfig", "_musicSource", "_soundSource"}),
       typeid(MSound),
       {"[SoundManager]: SoundConfig is not stated", "[SoundManager]: MusicSource is not stated",
        "[SoundManager]: SoundSource is not stated", soundFailed}},
      {{{"type", "MVibrations"}},
       typeid(MVibrations),
       {"[Vibrations] VibrationsConfig is not stated", "[Vibrations] Couldn't initialize due to errors"}},
      {{{"type", "MDynamicDifficulty"}},
       typeid(MDynamicDifficulty),
       {"[DynamicDifficultyManager]: Difficulty config is not stated"}},
  };
  // One copy of the assets serves all cases, and it outlives each game that loads from it.
  OwnAssets assets;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& [component, type, lines] = cases[i];
    // Each case gets a template of its own, from "Case0" on, so no case writes over the file of
    // another.
    const std::string name = "Case" + std::to_string(i);
    assets.Write(name, {component});
    // Made anew for each case: the constructor clears the recorded log, so the lines read below
    // belong to this case alone.
    GameFixture game(nullptr, assets.Settings());
    game.Place(name, 3);
    const std::string manager = Foundation::ShortTypeName(type);
    EXPECT_EQ(ErrorsOf(manager), lines) << component.dump();
    // Looked up in the container by type index, as the type is only known at run time here and
    // Managers::Resolve needs it as a template argument.
    EXPECT_EQ(ManagersContainer::Instance()->Resolve(type), nullptr) << component.dump();
  }
}

TEST(ManagerSettings, WithNoCollectionPageTheConfigurationRegistersButThePlayerDataHasNoSkinToUnlock) {
  // Declared before the game, so it is destroyed after it and the folder is there for as long as
  // the game lives.
  OwnAssets assets;
  auto noPages = Config;
  // No entries at all, unlike the single unset page in the cases above, which is reported as an
  // error.
  noPages["_collectionPages"] = json::array();
  assets.Write("NoPages", {noPages, {{"type", "MData"}}});
  GameFixture game(nullptr, assets.Settings());
  game.Place("NoPages", 3);
  EXPECT_TRUE(ErrorsOf("MConfig").empty());
  EXPECT_NE(Kestrine::Common::ManagersCore::Managers::Resolve<MConfig>(), nullptr);
  // Resolve is used because the fixture's Get throws for a manager that isn't registered, while
  // here its absence is the expected result.
  EXPECT_EQ(Kestrine::Common::ManagersCore::Managers::Resolve<MData>(), nullptr);
}

}  // namespace Tests
