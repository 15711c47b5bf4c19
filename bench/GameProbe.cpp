// The game as tarnwick starts it, with a meter attached. One reading a run:
//
//   game_probe first-picture [options]  when the first picture was shown, and whether it is the loading screen's
//   game_probe lobby [options]          peak memory once the lobby has opened, then processor time while it rests
//   game_probe doors [options]          frames while the first level's elevator doors open, unpaced, GPU included
//
// The options are the game's own. Readings are printed as "name value" lines.
#include <GLES3/gl3.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Measure.h"
#include "engine/async/Task.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "foundation/contracts/Container.h"
#include "foundation/managers/Managers.h"
#include "game/round/MGame.h"
#include "gui/controllers/GuiControllerBase.h"
#include "gui/manager/CGUI.h"
#include "gui/manager/IGuiManager.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopDevice.h"
#include "screens/GameTypes.h"

namespace {

using Zelmora::Tarnwick::AppManagers::MGame;

bool HasRoot(const std::string& name) {
  auto& app = Engine::Application::Current();
  auto scenes = app.LoadedScenes();
  scenes.push_back(&app.PersistentScene());
  for (auto* scene : scenes)
    for (auto& root : scene->Roots())
      if (root->Name() == name) return true;
  return false;
}

/// The short class name of the open screen once it is shown, or "".
std::string OpenScreen() {
  auto contract = Kestrine::Common::Modules::Modules::All().Resolve<Zelmora::Gui::CGUI>();
  auto* gui = contract ? contract->GuiManager.Value() : nullptr;
  auto* screen = gui ? gui->GetStackLast(Zelmora::Gui::DisplayMode::Screen) : nullptr;
  if (!screen || !screen->Owner().ActiveInHierarchy()) return "";
  return Zelmora::Gui::GuiType::OfInstance(*screen).ShortName();
}

/// Paced frames, as the game runs, until the condition holds; throws after `timeout` seconds.
void PlayUntil(Engine::DesktopDevice& device, const std::function<bool()>& done, double timeout, const char* what) {
  const double end = Bench::SteadySeconds() + timeout;
  while (!done()) {
    if (Bench::SteadySeconds() > end || !device.Frame()) throw std::runtime_error(std::string(what) + " never came");
  }
}

void Play(Engine::DesktopDevice& device, double seconds) {
  const double end = Bench::SteadySeconds() + seconds;
  PlayUntil(
      device, [end] { return Bench::SteadySeconds() >= end; }, seconds + 1, "the end of a wait");
}

void OpenLobby(Engine::DesktopDevice& device) {
  PlayUntil(
      device, [] { return OpenScreen() == "LobbyScreen" && !HasRoot("Loader"); }, 30, "the lobby");
  Play(device, 1);  // its opening animations
}

void FirstPicture(Engine::DesktopDevice& device) {
  PlayUntil(
      device, [&] { return device.DrawnFrames() > 0; }, 30, "the first picture");
  Bench::Report("first-picture", Bench::WallSeconds());
  Bench::Report("first-picture-is-loading-screen", HasRoot("Loader") ? 1 : 0);
}

void Lobby(Engine::DesktopDevice& device) {
  OpenLobby(device);
  Bench::Report("peak-memory-kib", static_cast<double>(Bench::PeakMemoryKiB()));
  const double wall = Bench::SteadySeconds(), cpu = Bench::CpuSeconds();
  const int drawn = device.DrawnFrames();
  Play(device, 5);
  Bench::Report("idle-cpu-fraction", (Bench::CpuSeconds() - cpu) / (Bench::SteadySeconds() - wall));
  Bench::Report("idle-drawn-frames", device.DrawnFrames() - drawn);
}

void Doors(Engine::DesktopDevice& device) {
  OpenLobby(device);
  auto* game = Kestrine::Common::ManagersCore::Managers::Resolve<MGame>();
  if (!game) throw std::runtime_error("no round manager");
  game->LaunchRound().Forget();  // what the lobby's play button does
  PlayUntil(
      device, [] { return OpenScreen() == "GameScreen"; }, 10, "the game screen");
  Play(device, 1.5);  // the fade and the screen's opening

  bool won = false;
  auto watch = game->WinConditionReached.Subscribe([&won] { won = true; });
  game->ElevatorOpenDoor.Execute();
  std::vector<double> frames, logic;
  int drawn = 0;
  const double end = Bench::SteadySeconds() + 10;
  while (!won && Bench::SteadySeconds() < end) {
    const double start = Bench::SteadySeconds();
    if (!device.Step()) break;
    const double stepped = Bench::SteadySeconds();
    glFinish();
    frames.push_back(Bench::SteadySeconds() - start);
    logic.push_back(stepped - start - device.LastDrawingSeconds());
    drawn += device.LastDrawingSeconds() > 0;
  }
  watch.Dispose();
  if (!won) throw std::runtime_error("the doors never opened");
  Bench::Report("doors-frames", static_cast<double>(frames.size()));
  Bench::Report("doors-drawn-frames", drawn);
  Bench::Report("doors-frame-seconds", Bench::Median(frames));
  Bench::Report("doors-logic-seconds", Bench::Median(logic));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const std::function<void(Engine::DesktopDevice&)> measure = mode == "first-picture" ? FirstPicture
                                                              : mode == "lobby"       ? Lobby
                                                              : mode == "doors"       ? Doors
                                                                                      : nullptr;
  if (!measure) {
    std::fprintf(stderr, "usage: game_probe first-picture|lobby|doors [the game's options]\n");
    return 2;
  }
  std::vector<char*> options{argv[0]};
  options.insert(options.end(), argv + 2, argv + argc);
  auto parsed = Engine::CommandLine::Parse(static_cast<int>(options.size()), options.data());
  if (auto* exit = std::get_if<Engine::CommandLine::Exit>(&parsed)) {
    std::fprintf(stderr, "%s\n", exit->message.c_str());
    return exit->exitCode == 0 ? 2 : exit->exitCode;
  }
  try {
    // As tarnwick starts the game.
    Engine::DesktopDevice device(std::get<Engine::CommandLine>(parsed));
    Screens::StartGame(device.App());
    measure(device);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "game_probe: %s\n", error.what());
    return 1;
  }
  return 0;
}
