#pragma once
// Runs the application in a window on a real clock: SDL events become the engine's raw input, each frame's draw list
// is drawn only when it changed or the window needs a repaint, and frames are paced to the target frame rate.
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/graphics/DrawList.h"
#include "platform/desktop/CapturedImage.h"
#include "platform/desktop/CommandLine.h"

namespace Engine {

class AdvertisementOverlay;
class AudioMixer;
class DataFolder;
class DesktopWebRequests;
class FreeTypeFont;
class GlRenderer;
class Window;

class DesktopDevice {
 public:
  /// Opens the data folder, the window, the renderer and the sound. Throws std::runtime_error with a one-line reason
  /// when there is no display, the assets or the font cannot be read, or the data folder is in use or not writable.
  explicit DesktopDevice(const CommandLine& options);
  ~DesktopDevice();
  DesktopDevice(const DesktopDevice&) = delete;
  DesktopDevice& operator=(const DesktopDevice&) = delete;

  Application& App() { return *_app; }
  /// Frames until the application quits or the process is asked to end; then shuts the application down.
  void Run();
  /// One frame: the window's events, the application's frame, then a wait for the target frame rate. False once the
  /// application is to quit.
  bool Frame();
  /// Frame() without the wait.
  bool Step();

  Window& GetWindow() { return *_window; }
  /// How many frames the device has drawn; a frame whose draw list equals the last one is not drawn.
  int DrawnFrames() const { return _drawnFrames; }
  /// The seconds that the last frame spent in the renderer, drawing and presenting; 0 when it drew nothing.
  double LastDrawingSeconds() const { return _lastDrawingSeconds; }
  /// Draws the last frame's list again and reads the phone's picture back.
  CapturedImage Capture();

  /// The folder beside the running program, where the build puts assets/ and the font.
  static std::filesystem::path ProgramFolder();

 private:
  void HandleEvents();
  void Draw();

  std::unique_ptr<DataFolder> _dataFolder;
  std::unique_ptr<Window> _window;
  std::shared_ptr<FreeTypeFont> _font;  // shared with the application, which lays text out with it
  std::unique_ptr<GlRenderer> _renderer;
  std::unique_ptr<Application> _app;
  std::shared_ptr<AudioMixer> _audio;
  std::shared_ptr<DesktopWebRequests> _web;
  std::shared_ptr<AdvertisementOverlay> _ads;
  DrawList _drawn;
  int _drawnFrames = 0;
  double _lastDrawingSeconds = 0;
  std::chrono::steady_clock::time_point _lastFrame = std::chrono::steady_clock::now();
  bool _anythingDrawn = false, _needsRepaint = true, _fingerDown = false;
};

}  // namespace Engine
