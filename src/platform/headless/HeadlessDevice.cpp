/*
 * Wires an Application to a stepped clock and to recording services, then drives it through Frame,
 * which moves the clock and runs the application by the same number of seconds. Scripted touches
 * are appended to the RawInputQueue and wait there until a frame runs; Tap and Drag run those
 * frames themselves. In the draw stage of a frame the draw list is built, its art checked and
 * waiting screen captures answered with a failure.
 */
#include "platform/headless/HeadlessDevice.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/graphics/DrawListBuilder.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/input/Input.h"
#include "engine/input/RawInput.h"
#include "engine/services/FileAnalytics.h"
#include "platform/common/FreeTypeFont.h"
#include "platform/headless/ArtCheck.h"

namespace Engine {
namespace {
std::filesystem::path FreshFolder() {
  // The process id keeps parallel test processes apart and the counter keeps devices within one
  // process apart: the second call in process 4242 gives "tarnwick-test-4242-1".
  static std::atomic<int> counter{0};
  auto folder = std::filesystem::temp_directory_path() /
                ("tarnwick-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Process ids are reused, so a run that ended without its destructor may have left files under
  // this very name.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

/// The game's font: named by TARNWICK_FONT, else the copy the build puts beside the assets.
std::filesystem::path FontFile(const std::filesystem::path& assets) {
  // A variable that is set but empty gives an empty path, and the constructor then provides no
  // font; the copy beside the assets is not tried.
  if (const char* named = std::getenv("TARNWICK_FONT")) return named;
  return assets.empty() ? std::filesystem::path() : assets.parent_path() / "Comfortaa-Bold.ttf";
}
}  // namespace

std::filesystem::path HeadlessDevice::GameAssets() {
  const char* assets = std::getenv("TARNWICK_ASSETS");
  if (!assets || !*assets) throw std::runtime_error("TARNWICK_ASSETS does not name the game's asset folder");
  return assets;
}

HeadlessDevice::HeadlessDevice(ApplicationSettings settings) : _clock(std::make_shared<SteppedClock>()) {
  // _ownFolder is filled only here, which is how the destructor knows that it may delete the
  // folder; one named by the caller is kept.
  if (settings.dataFolder.empty()) settings.dataFolder = _ownFolder = FreshFolder();
  if (settings.assetFolder.empty())
    if (const char* assets = std::getenv("TARNWICK_ASSETS")) settings.assetFolder = assets;
  settings.platform = "Headless";
  // Must come before the settings are moved into the application, because assetFolder has no
  // dependable value after the move.
  auto font = FontFile(settings.assetFolder);
  _app = std::make_unique<Application>(std::move(settings), _clock);
  if (!font.empty() && std::filesystem::exists(font)) _app->Provide<Font>(std::make_shared<FreeTypeFont>(font));
  Input::Current();
  Screen::Set({1080, 1920}, 420, {});
  _app->Provide<Audio>(_audio);
  _app->Provide<Vibration>(_vibration);
  _app->Provide<UrlOpener>(_urls);
  _app->Provide<WebRequests>(_web);
  _app->Provide<DeviceRating>(_rating);
  _app->Provide<Advertisements>(_ads);
  _app->Provide<ShaderCompiler>(_shaders);
  // Analytics and Social share the one _started list, so a test can read the order in which they
  // were initialized relative to each other.
  _app->Provide<Analytics>(std::make_shared<RecordingAnalytics>(_app->Settings().dataFolder, _started));
  _app->Provide<Social>(std::make_shared<RecordingSocial>(_started));
  // There is no window to read the art, so the art that each frame names is checked here as the window would need it.
  _app->OnStage(FrameStage::Draw, [this, art = std::make_shared<ArtCheck>(_app->Settings().assetFolder)] {
    // The callback owns the single ArtCheck, so its set of seen paths lasts across frames.
    art->Check(_app->Static<DrawListBuilder>().Build());
    for (auto& request : ScreenCapture::TakeRequests())
      if (request.done) request.done(false);
  });
}

HeadlessDevice::~HeadlessDevice() {
  // The application goes first, while the clock and services are still alive and before its data
  // folder is deleted beneath it.
  _app.reset();
  if (!_ownFolder.empty()) std::filesystem::remove_all(_ownFolder);
}

void HeadlessDevice::Frame(double seconds) {
  // The clock moves before the frame runs, so code that reads it during the frame sees a time that
  // already includes this frame.
  _clock->Advance(seconds);
  _app->RunFrame(seconds);
}

void HeadlessDevice::Frames(int count, double seconds) {
  for (int i = 0; i < count; ++i) Frame(seconds);
}

void HeadlessDevice::Play(double seconds, double frameTime) {
  // The small tolerance stops rounding in the repeated additions from causing an extra frame. Only
  // whole frames are run, so Play(0.1, 0.04) runs three and passes 0.12 seconds.
  for (double played = 0; played + 1e-9 < seconds; played += frameTime) Frame(frameTime);
}

void HeadlessDevice::Press(Vector2 at, int finger) {
  _app->Static<RawInputQueue>().pointers.push_back({finger, RawPointerKind::Down, at});
}

void HeadlessDevice::Move(Vector2 to, int finger) {
  _app->Static<RawInputQueue>().pointers.push_back({finger, RawPointerKind::Move, to});
}

void HeadlessDevice::Release(Vector2 at, int finger) {
  _app->Static<RawInputQueue>().pointers.push_back({finger, RawPointerKind::Up, at});
}

void HeadlessDevice::Tap(Vector2 at, int finger) {
  Press(at, finger);
  Release(at, finger);
  PlayUntilLifted();
}

void HeadlessDevice::Drag(Vector2 from, Vector2 to, int frames, int finger) {
  Press(from, finger);
  // Gives the press a frame of its own at `from`, before any move is queued.
  Frame();
  for (int i = 1; i <= frames; ++i) {
    // The cast avoids integer division. Over 10 frames from x = 0 to x = 100 the moves are 10, 20
    // and so on up to 100, so the last lands on `to` before the release.
    Move(from + (to - from) * (static_cast<float>(i) / frames), finger);
    Frame();
  }
  Release(to, finger);
  PlayUntilLifted();
}

void HeadlessDevice::PlayUntilLifted() {
  auto lifted = [this] {
    auto& raw = _app->Static<RawInputQueue>();
    // Right after Release no frame has run, so the touches do not yet show the queued events; an
    // unread queue therefore counts as not lifted.
    if (!raw.pointers.empty()) return false;
    for (auto& touch : Input::Current().Touches())
      if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) return false;
    return true;
  };
  for (int i = 0; i < 60 && !lifted(); ++i) Frame();
  // Asked once more because the sixtieth frame may be the one that lifted the finger.
  if (!lifted()) Logger::Error("a scripted finger did not lift within a second");
}

}  // namespace Engine
