// saving_game <data folder> <seed>: the real game on the headless device over a data folder, saving through the file
// store as it always does, and played by a seeded run of wins, losses, skin purchases and sound switches. It reports
// what it read, what it holds and each save as it begins and ends (SaveReport.h), and plays until it is killed.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "../../Player.h"
#include "../SaveReport.h"
#include "engine/core/Random.h"
#include "engine/services/FilePreferencesStore.h"
#include "engine/ui/Button.h"
#include "screens/CollectionScreen.h"

namespace Play::Damage {
namespace {

using namespace Zelmora::Tarnwick::Gui;

void Report(const std::string& kind, std::string payload = "") {
  std::replace(payload.begin(), payload.end(), '\n', ' ');
  auto line = payload.empty() ? kind + "\n" : kind + " " + payload + "\n";
  if (::write(SaveReportDescriptor, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
    ::_exit(3);  // nobody is listening any more
}

std::string Compact(const std::map<std::string, Engine::MemoryPreferencesStore::Value>& values) {
  auto json = nlohmann::json::object();
  for (auto& [key, value] : values) std::visit([&](auto& v) { json[key] = v; }, value);
  return json.dump();
}

/// The disk, reporting the store's temporary file as a save that begins and its rename as the save that ended.
class ReportingFiles final : public Engine::PreferencesFileSystem {
 public:
  std::optional<std::string> Read(const std::filesystem::path& file) override { return _disk->Read(file); }
  void WriteSynced(const std::filesystem::path& file, std::string_view data) override {
    if (file.filename() == "preferences.json.tmp") Report("saving", nlohmann::json::parse(data).dump());
    _disk->WriteSynced(file, data);
  }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    _disk->Rename(from, to);
    if (to.filename() == "preferences.json") Report("saved");
  }
  void Remove(const std::filesystem::path& file) override { _disk->Remove(file); }
  void SyncFolder(const std::filesystem::path& folder) override { _disk->SyncFolder(folder); }

 private:
  std::shared_ptr<PreferencesFileSystem> _disk = PreferencesFileSystem::Disk();
};

CollectionScreen* Collection(Player& player) {
  for (auto* controller : player.Gui()->GetStack())
    if (auto* screen = dynamic_cast<CollectionScreen*>(controller)) return screen;
  return nullptr;
}

// The run plays in coarse frames, as Player::Wait does, so that a kill comes after a few seconds of wall time.
constexpr double Frame = 0.05;

bool Reach(Player& player, const std::string& screen) {
  return player.device->PlayUntil([&] { return player.ScreenIs(screen); }, 10, Frame);
}

/// A round from the lobby back to it, won or lost as the level's own goal would end it.
bool PlayARound(Player& player, bool win) {
  player.Press("Play");
  if (!Reach(player, "GameScreen")) return false;
  (win ? player.Game().WinConditionReached : player.Game().LoseConditionReached).Execute();
  if (!Reach(player, win ? "WinScreen" : "FailScreen")) return false;
  player.Wait(0.6).Press("Continue");
  if (!Reach(player, "LobbyScreen")) return false;
  if (player.IsOpen("RateUsScreen")) player.BackKey();  // after every fifth level
  return true;
}

/// Buys a skin when the lobby offers the collection, and leaves during the roulette or after it.
bool BuyASkin(Player& player, Engine::Random& random) {
  if (!player.Visible("Collection")) return true;
  player.Press("Collection");
  if (!player.device->PlayUntil([&] { return Collection(player) != nullptr; }, 10, Frame)) return false;
  player.Wait(0.6);
  auto* buy = player.Find("Buy");
  auto* button = buy ? buy->GetComponent<Engine::Button>() : nullptr;
  if (button && button->IsInteractable()) {
    player.Press("Buy");
    player.Wait(random.Range(0.0f, 3.0f));
  }
  player.BackKey();
  return player.device->PlayUntil([&] { return !Collection(player) && player.ScreenIs("LobbyScreen"); }, 10, Frame);
}

bool SwitchSound(Player& player) {
  player.Press("Button").Press("Sound").Press("Button");
  return true;
}

std::string Held(Player& player) {
  nlohmann::json unlocked = nlohmann::json::array();
  auto& skins = player.Data().SkinItemsData.Items();
  for (std::size_t id = 0; id < skins.size(); ++id)
    if (skins[id].IsUnlocked) unlocked.push_back(id);
  return nlohmann::json{
      {"Level", player.Data().Level.Value()}, {"Money", player.Data().Money.Value()}, {"Unlocked", unlocked}}
      .dump();
}

int PlayUntilKilled(const std::filesystem::path& folder, std::uint64_t seed) {
  auto store = std::make_shared<Engine::FilePreferencesStore>(folder, std::make_shared<ReportingFiles>());
  Report("loaded", Compact(store->Values()));
  Player player;
  player.store = store;
  if (!player.Launch(20, Frame)) {
    Report("problem", "the lobby never opened");
    return 1;
  }
  Report("lobby", Held(player));
  store->AttachTo(player.device->App());
  store->SetInt("noads", 1);  // no interstitial to close between the rounds

  Engine::Random random(seed);
  std::size_t reported = 0;
  for (int step = 0; step < 1000; ++step) {
    const int action = random.Range(0, 10);
    const bool done = action < 6   ? PlayARound(player, action < 5)
                      : action < 9 ? BuyASkin(player, random)
                                   : SwitchSound(player);
    player.Wait(random.Range(0.0f, 1.5f));
    auto problems = player.Problems();
    for (; reported < problems.size(); ++reported) Report("problem", problems[reported].substr(0, 300));
    if (!done || !player.ScreenIs("LobbyScreen")) {
      Report("problem", "step " + std::to_string(step) + " did not end in the lobby");
      return 1;
    }
  }
  return 0;
}

}  // namespace
}  // namespace Play::Damage

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: saving_game <data folder> <seed>\n");
    return 2;
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // what it printed survives the kill
  try {
    return Play::Damage::PlayUntilKilled(argv[1], std::stoull(argv[2]));
  } catch (const std::exception& error) {
    Play::Damage::Report("problem", error.what());
    return 1;
  }
}
