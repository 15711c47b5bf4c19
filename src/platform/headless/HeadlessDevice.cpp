#include "platform/headless/HeadlessDevice.h"

#include <unistd.h>
#include <atomic>

namespace Engine {
namespace {
std::filesystem::path FreshFolder() {
  static std::atomic<int> counter{0};
  auto folder = std::filesystem::temp_directory_path() /
                ("tarnwick-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}
}  // namespace

HeadlessDevice::HeadlessDevice(ApplicationSettings settings) : _clock(std::make_shared<SteppedClock>()) {
  if (settings.dataFolder.empty()) settings.dataFolder = _ownFolder = FreshFolder();
  if (settings.assetFolder.empty())
    if (const char* assets = std::getenv("TARNWICK_ASSETS")) settings.assetFolder = assets;
  settings.platform = "Headless";
  _app = std::make_unique<Application>(std::move(settings), _clock);
}

HeadlessDevice::~HeadlessDevice() {
  _app.reset();
  if (!_ownFolder.empty()) std::filesystem::remove_all(_ownFolder);
}

void HeadlessDevice::Frame(double seconds) {
  _clock->Advance(seconds);
  _app->RunFrame(seconds);
}

void HeadlessDevice::Frames(int count, double seconds) {
  for (int i = 0; i < count; ++i) Frame(seconds);
}

void HeadlessDevice::Play(double seconds, double frameTime) {
  for (double played = 0; played + 1e-9 < seconds; played += frameTime) Frame(frameTime);
}

}  // namespace Engine
