#pragma once
// Runs an application without a window: a stepped clock, a data folder of its own, and frames on demand.
#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "platform/headless/SteppedClock.h"

namespace Engine {

class HeadlessDevice {
 public:
  static constexpr double FrameTime = 1.0 / 60;

  /// Makes a fresh data folder unless the settings name one.
  explicit HeadlessDevice(ApplicationSettings settings = {});
  ~HeadlessDevice();

  Application& App() { return *_app; }
  SteppedClock& GetClock() { return *_clock; }
  const std::filesystem::path& DataFolder() const { return _app->Settings().dataFolder; }

  /// One frame of `seconds` of real time.
  void Frame(double seconds = FrameTime);
  void Frames(int count, double seconds = FrameTime);
  /// Frames until `seconds` of real time have passed.
  void Play(double seconds, double frameTime = FrameTime);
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
  std::filesystem::path _ownFolder;
};

}  // namespace Engine
