/*
 * Polls two keys each frame: one flips the time scale between 0 and 1, the other requests a
 * capture and logs how it went.
 */
#include "screens/Screenshot.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/input/Input.h"
#include "foundation/utils/Utils.h"

void Screenshot::EveryFrame() {
  auto& input = Engine::Input::Current();
  auto& app = Engine::Application::Current();
  if (input.GetKeyDown(Engine::Key::Space)) {
    paused = !paused;
    app.GetTime().SetTimeScale(paused ? 0 : 1);
  }
  if (input.GetKeyDown(Engine::Key::Return)) {
    auto name = NextFileName();
    // The name is captured by value because the callback can outlive this call, and asking
    // NextFileName again would advance the counter.
    Engine::ScreenCapture::CaptureToFile(app.Settings().dataFolder / name, [name](bool written) {
      if (written)
        Engine::Logger::Info("Screenshot " + name + " saved.");
      else
        Engine::Logger::Error("Screenshot " + name + " could not be saved.");
    });
  }
}

std::string Screenshot::NextFileName() {
  // Raised before use, so from its initial 1 the first file starts with Screen2_.
  counter += 1;
  return fmt::format("Screen{}_{}x{}_{}.png", counter, Engine::Screen::Width(), Engine::Screen::Height(),
                     Kestrine::Common::Misc::Utils::Time::SecondsNow());
}
