// tarnwick: the desktop game.
#include <cstdio>
#include <exception>
#include <variant>

#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopDevice.h"
#include "screens/GameTypes.h"

int main(int argc, char** argv) {
  auto parsed = Engine::CommandLine::Parse(argc, argv);
  // Parsing gives either a command line or a request to exit. The latter ends here, before a
  // device exists.
  if (auto* exit = std::get_if<Engine::CommandLine::Exit>(&parsed)) {
    std::fprintf(exit->exitCode == 0 ? stdout : stderr, "%s\n", exit->message.c_str());
    return exit->exitCode;
  }
  try {
    // Built inside the try, so a standard exception from construction, start-up or the run is
    // printed and returns 1.
    Engine::DesktopDevice device(std::get<Engine::CommandLine>(parsed));
    Screens::StartGame(device.App());
    device.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tarnwick: %s\n", error.what());
    return 1;
  }
  return 0;
}
