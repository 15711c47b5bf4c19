/*
 * Runs the game in a desktop window: it builds the window, renderer and services, hands them to
 * the Application, and drives it frame by frame. Run repeats Frame, which calls Step and then
 * waits out the frame time; Step gathers SDL events into the app's input queues and runs one app
 * frame, whose Draw stage calls back into Draw. Signals, the window and the app itself all end the
 * loop through the app's quit request. Construction and teardown depend on order, because the
 * renderer uses the window and the font.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "engine/core/Log.h"
#include "engine/graphics/DrawListBuilder.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/input/RawInput.h"
#include "engine/services/AdvertisementOverlay.h"
#include "engine/services/DeviceRating.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/FilePreferencesStore.h"
#include "engine/services/Social.h"
#include "engine/services/SystemInfo.h"
#include "platform/common/FreeTypeFont.h"
#include "platform/desktop/AudioMixer.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopUrlOpener.h"
#include "platform/desktop/DesktopVibration.h"
#include "platform/desktop/DesktopWebRequests.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/GlShaderCompiler.h"
#include "platform/desktop/Window.h"

namespace Engine {
namespace {

// A signal handler may do very little, so it only sets this flag, and HandleEvents turns it into a
// quit.
volatile std::sig_atomic_t endRequested = 0;
void RequestEnd(int) { endRequested = 1; }

class SteadyClock final : public Clock {
 public:
  // A monotonic clock, so changes to the system's date do not disturb frame times.
  double Now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  /// The time since boot counts the time the machine spent suspended, as a phone's clock since boot does; the
  /// monotonic clock that Now() reads stops while suspended.
  std::int64_t UptimeMilliseconds() override {
#ifdef CLOCK_BOOTTIME
    timespec since{};
    if (clock_gettime(CLOCK_BOOTTIME, &since) == 0)
      return static_cast<std::int64_t>(since.tv_sec) * 1000 + since.tv_nsec / 1'000'000;
#endif
    // Reached when the boot clock is not available at compile time or the call fails.
    return Clock::UptimeMilliseconds();
  }
};

// LC_ALL overrides LC_MESSAGES, which overrides LANG. Empty variables count as unset.
std::string Locale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "";
}

/// 9:16, as tall as most of the display allows.
glm::ivec2 DefaultScreen() {
  // Stays zero if video cannot start or the bounds are unknown, which selects the fixed height
  // below.
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    SDL_GetDisplayUsableBounds(0, &usable);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // Nine tenths of the usable height, rounded down to a multiple of 16 so that the width is exact:
  // 1080 gives 972, then 960, and a width of 540. The fallback of 1280 gives 720.
  const int height = usable.h > 0 ? usable.h * 9 / 10 / 16 * 16 : 1280;
  return {height * 9 / 16, height};
}

void CheckReadable(const std::filesystem::path& path, bool folder) {
  std::error_code error;
  const bool found =
      folder ? std::filesystem::is_directory(path, error) : std::filesystem::is_regular_file(path, error);
  // A folder also needs the execute permission, without which the files inside cannot be opened.
  if (!found || ::access(path.c_str(), R_OK | (folder ? X_OK : 0)) != 0)
    throw std::runtime_error("cannot read the " + std::string(folder ? "assets" : "font") + " at " + path.string());
}

// Keys outside this list give nullopt and are dropped; typed characters arrive separately as text
// input.
std::optional<Key> KeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_DELETE:
      return Key::Delete;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Resolves the running executable itself, so the assets are found whatever the working directory
// is and also when the game is started through a symbolic link.
std::filesystem::path DesktopDevice::ProgramFolder() {
  std::error_code error;
  auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw std::runtime_error("cannot find the program's own folder: " + error.message());
  return program.parent_path();
}

DesktopDevice::DesktopDevice(const CommandLine& options) {
  Logger::SetEnabled(options.debug);
  const auto folder = ProgramFolder();
  const auto assets = folder / "assets", fontFile = folder / "Comfortaa-Bold.ttf";
  // Missing files are reported before the data folder is locked or a window appears.
  CheckReadable(assets, true);
  CheckReadable(fontFile, false);
  // Taken before the window and the app, so a second game on the same folder ends here.
  _dataFolder = std::make_unique<DataFolder>(options.dataDir.empty() ? DataFolder::Default() : options.dataDir);

  // Without a display server SDL's drivers print their own complaints, or fall back to drawing offscreen.
  const auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER"))
    throw std::runtime_error("no display: set DISPLAY or WAYLAND_DISPLAY to a running display server");
  // The default needs the display's size, so it is worked out only after a display is known to be
  // configured.
  const glm::ivec2 screen = options.screen ? *options.screen : DefaultScreen();
  _window = std::make_unique<Window>("Tarnwick", screen);
  try {
    _font = std::make_shared<FreeTypeFont>(fontFile);
  } catch (const std::exception& error) {
    throw std::runtime_error("cannot read the font at " + fontFile.string() + ": " + error.what());
  }
  // Takes the window and the font by reference, so both must exist by now.
  _renderer = std::make_unique<GlRenderer>(*_window, *_font, assets);

  ApplicationSettings settings;
  settings.platform = "Desktop";
  settings.debugBuild = options.debug;
  settings.seed = options.seed;
  settings.assetFolder = assets;
  settings.dataFolder = _dataFolder->Path();
  _app = std::make_unique<Application>(std::move(settings), std::make_shared<SteadyClock>());

  const auto& inset = options.safeArea;  // left, top, right, bottom
  // The rectangle is measured from the bottom left, so its y is the bottom inset. Insets
  // 0,100,0,50 on a 1080 by 1920 screen give x 0, y 50, width 1080 and height 1770.
  const Rect safeArea{static_cast<float>(inset.x), static_cast<float>(inset.w),
                      static_cast<float>(screen.x - inset.x - inset.z),
                      static_cast<float>(screen.y - inset.y - inset.w)};
  // Without insets an empty rectangle is passed instead of one covering the screen.
  Screen::Set(screen, options.dpi, inset == glm::ivec4(0) ? Rect{} : safeArea);
  SystemInfo::Current().language = SystemInfo::LanguageOfLocale(Locale());

  _app->Provide<Font>(_font);
  _audio = std::make_shared<AudioMixer>(assets);
  _web = std::make_shared<DesktopWebRequests>();
  _app->Provide<Audio>(_audio);
  _app->Provide<WebRequests>(_web);
  _app->Provide<Vibration>(std::make_shared<DesktopVibration>());
  _app->Provide<UrlOpener>(std::make_shared<DesktopUrlOpener>());
  _app->Provide<DeviceRating>(std::make_shared<MeasuredDeviceRating>());
  _app->Provide<ShaderCompiler>(std::make_shared<GlShaderCompiler>(*_renderer));
  _app->Provide<Analytics>(std::make_shared<FileAnalytics>(_dataFolder->Path()));
  _app->Provide<Social>(std::make_shared<LocalSocial>());
  _ads = std::make_shared<AdvertisementOverlay>();
  _app->Provide<Advertisements>(_ads);
  FilePreferencesStore::Install(*_app);  // the data folder's lock already refused a second game
  // Polling in the input stage brings web results in at a fixed point of the frame. Both stage
  // callbacks capture this, so the app must not run frames after the device is gone.
  _app->OnStage(FrameStage::Input, [this] { _web->Poll(); });
  _app->OnStage(FrameStage::Draw, [this] { Draw(); });

  std::signal(SIGTERM, RequestEnd);
  std::signal(SIGINT, RequestEnd);
  // SDL sends the text events that HandleEvents collects only while text input is on.
  SDL_StartTextInput();
}

DesktopDevice::~DesktopDevice() {
  // The app goes first, while the services and the renderer it was given still exist. The data
  // folder is not reset here, so its lock is still held during the shutdown.
  if (_app) _app->Shutdown();
  _app.reset();
  _ads.reset();
  _audio.reset();
  _web.reset();
  // The renderer was built on the font and the window, so it is released before them.
  _renderer.reset();
  _font.reset();
  _window.reset();
}

void DesktopDevice::HandleEvents() {
  auto& queue = _app->Static<RawInputQueue>();
  const glm::ivec2 phone = _window->PhoneSize();
  // Points in the margins around the phone picture are pulled to its edge: on a width of 1080, x
  // stays within 0 to 1079.
  const auto phonePoint = [&](int x, int y) {
    const Vector2 point = _window->WindowToPhone({static_cast<float>(x), static_cast<float>(y)});
    return glm::clamp(point, Vector2(0), Vector2(phone) - 1.0f);
  };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        _app->Quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        // The left button plays the part of a single finger with the id 0.
        if (event.button.button == SDL_BUTTON_LEFT) {
          _fingerDown = true;
          queue.pointers.push_back({0, RawPointerKind::Down, phonePoint(event.button.x, event.button.y)});
        }
        break;
      case SDL_MOUSEMOTION:
        // A mouse moves without being pressed, which a finger cannot, so motion counts only while
        // the button is down.
        if (_fingerDown)
          queue.pointers.push_back({0, RawPointerKind::Move, phonePoint(event.motion.x, event.motion.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        // An Up is sent only for a Down still in progress; after a loss of focus the late release
        // is ignored.
        if (event.button.button == SDL_BUTTON_LEFT && _fingerDown) {
          _fingerDown = false;
          queue.pointers.push_back({0, RawPointerKind::Up, phonePoint(event.button.x, event.button.y)});
        }
        break;
      case SDL_MOUSEWHEEL: {
        auto& wheel = _app->Static<RawWheelQueue>();
        // Some systems report a reversed scrolling direction; the sign is turned back so that the
        // delta means the same everywhere.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        // Added up, so several wheel events within one frame are not lost.
        wheel.delta += Vector2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)) * flip;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        wheel.position = phonePoint(x, y);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (auto key = KeyOf(event.key.keysym.sym)) queue.keys.push_back({*key, event.type == SDL_KEYDOWN});
        break;
      case SDL_TEXTINPUT:
        queue.text += event.text.text;
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            _app->Quit();
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may be released over another window, where no event reaches the game, so
            // the press is given up at once and the app is paused.
            queue.focusLost = true;
            _fingerDown = false;
            _app->SetPaused(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            _app->SetPaused(false);
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_RESIZED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESTORED:
            // The window's contents may be gone or have the wrong size although the draw list is
            // unchanged, so the next Draw must not skip.
            _needsRepaint = true;
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
  // Checked after the events in every step, so a signal takes effect before the next app frame
  // runs.
  if (endRequested) _app->Quit();
}

void DesktopDevice::Draw() {
  const DrawList& list = _app->Static<DrawListBuilder>().Build();
  const bool capture = ScreenCapture::HasRequests();
  // Cleared before the early return, so a skipped frame reports no drawing time.
  _lastDrawingSeconds = 0;
  // An unchanged picture is not drawn again. The first frame, a damaged window and a waiting
  // screenshot each force drawing even if the lists are equal.
  if (_anythingDrawn && !_needsRepaint && !capture && list == _drawn) return;
  const auto start = std::chrono::steady_clock::now();
  _renderer->Draw(list);
  // The requests are served between drawing and presenting, so the files show the list just drawn.
  // The callback learns of failures too.
  for (auto& request : ScreenCapture::TakeRequests()) {
    const bool written = _renderer->SaveScreenshot(request.file);
    if (!written) Logger::Error("cannot write the screenshot " + request.file.string());
    if (request.done) request.done(written);
  }
  _renderer->Present();
  _lastDrawingSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Kept as a copy for the next frame's comparison, and stored only once the list has really been
  // presented.
  _drawn = list;
  _anythingDrawn = true;
  _needsRepaint = false;
  ++_drawnFrames;
}

CapturedImage DesktopDevice::Capture() {
  // Draws the last built list again instead of building a new one, so capturing does not advance
  // the game or change what Draw compares with.
  _renderer->Draw(_app->Static<DrawListBuilder>().Last());
  CapturedImage image = _renderer->ReadPixels();
  _renderer->Present();
  return image;
}

bool DesktopDevice::Step() {
  const auto start = std::chrono::steady_clock::now();
  HandleEvents();
  // A quit found among the events ends the loop without running another app frame.
  if (_app->QuitRequested()) return false;
  // The time step runs from the start of the previous step to the start of this one, so it
  // includes the waiting in Frame.
  _app->RunFrame(std::chrono::duration<double>(start - _lastFrame).count());
  _lastFrame = start;
  // Asked again because the frame itself may have requested the quit.
  return !_app->QuitRequested();
}

bool DesktopDevice::Frame() {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  if (!Step()) return false;
  // Read each frame, so a changed quality setting takes effect at once. Zero or a negative rate
  // falls back to 60.
  const int fps = QualitySettings::Current().TargetFrameRate();
  const auto due =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60)));
  // At 60 frames a second a step that took 10 ms waits about 6.7 ms more. One that took 20 ms does
  // not wait, and the next deadline counts from its own start, so lost time is not caught up.
  std::this_thread::sleep_until(due);
  return !_app->QuitRequested();
}

void DesktopDevice::Run() {
  // Set just before the loop, so the first time step does not include the loading done since
  // construction.
  _lastFrame = std::chrono::steady_clock::now();
  while (Frame()) {
  }
  _app->Shutdown();
}

}  // namespace Engine
