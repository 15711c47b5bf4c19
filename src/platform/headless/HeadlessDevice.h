#pragma once
// Runs an application without a window: a stepped clock, a data folder of its own, and frames on demand. It provides
// every device service as a recording stand-in, a 1080 x 1920 screen, and builds the draw list each frame (read it
// with Static<DrawListBuilder>().Last()) and checks the art it names; screen captures fail, as there is no picture.
#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/SteppedClock.h"

namespace Engine {

class HeadlessDevice {
 public:
  static constexpr double FrameTime = 1.0 / 60;

  /// Makes a fresh data folder unless the settings name one, and reads the assets that TARNWICK_ASSETS names unless
  /// they name others.
  explicit HeadlessDevice(ApplicationSettings settings = {});
  /// The game's assets, which TARNWICK_ASSETS names; throws when it names none.
  static std::filesystem::path GameAssets();
  ~HeadlessDevice();

  Application& App() { return *_app; }
  SteppedClock& GetClock() { return *_clock; }
  const std::filesystem::path& DataFolder() const { return _app->Settings().dataFolder; }

  RecordingAudio& Sounds() { return *_audio; }
  RecordingVibration& Vibrations() { return *_vibration; }
  RecordingUrlOpener& Urls() { return *_urls; }
  ScriptedWebRequests& Web() { return *_web; }
  FixedDeviceRating& Rating() { return *_rating; }
  RecordingAdvertisements& Ads() { return *_ads; }
  CountingShaderCompiler& Shaders() { return *_shaders; }
  const ServiceStarts& Started() const { return *_started; }

  /// One frame of `seconds` of real time.
  void Frame(double seconds = FrameTime);
  void Frames(int count, double seconds = FrameTime);
  /// Frames until `seconds` of real time have passed.
  void Play(double seconds, double frameTime = FrameTime);
  // Scripted touches, in phone-screen pixels from the bottom left. They go into the RawInputQueue as a device would
  // put them; Press, Move and Release run no frame, Tap and Drag play the frames a finger needs.
  void Press(Vector2 at, int finger = 0);
  void Move(Vector2 to, int finger = 0);
  void Release(Vector2 at, int finger = 0);
  /// Press and release in one batch, as a touchpad sends them, then frames until the finger has lifted.
  void Tap(Vector2 at, int finger = 0);
  /// Press, one move a frame over `frames` frames, release, then frames until the finger has lifted.
  void Drag(Vector2 from, Vector2 to, int frames = 10, int finger = 0);
  /// Frames until no finger is down or queued (at most a second).
  void PlayUntilLifted();

  /// Frames until the predicate holds; false if it did not within `timeout` seconds.
  template <class Predicate>
  bool PlayUntil(Predicate predicate, double timeout = 10, double frameTime = FrameTime) {
    for (double played = 0; played <= timeout; played += frameTime) {
      if (predicate()) return true;
      Frame(frameTime);
    }
    return predicate();
  }

 private:
  std::shared_ptr<SteppedClock> _clock;
  std::unique_ptr<Application> _app;
  std::shared_ptr<RecordingAudio> _audio = std::make_shared<RecordingAudio>();
  std::shared_ptr<RecordingVibration> _vibration = std::make_shared<RecordingVibration>();
  std::shared_ptr<RecordingUrlOpener> _urls = std::make_shared<RecordingUrlOpener>();
  std::shared_ptr<ScriptedWebRequests> _web = std::make_shared<ScriptedWebRequests>();
  std::shared_ptr<FixedDeviceRating> _rating = std::make_shared<FixedDeviceRating>();
  std::shared_ptr<RecordingAdvertisements> _ads = std::make_shared<RecordingAdvertisements>();
  std::shared_ptr<CountingShaderCompiler> _shaders = std::make_shared<CountingShaderCompiler>();
  std::shared_ptr<ServiceStarts> _started = std::make_shared<ServiceStarts>();
  std::filesystem::path _ownFolder;
};

}  // namespace Engine
