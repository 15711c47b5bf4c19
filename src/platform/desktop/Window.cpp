/*
 * Opens a resizable window with an OpenGL context and translates between its coordinates and the
 * phone's. Three spaces meet here: window points with y down, drawable pixels with y up, and phone
 * pixels with y up. Points and pixels differ on high-density displays, so the conversions go
 * through pixels and leave the rest to Letterbox. Sizes are asked for on each call, so a resize
 * needs no extra handling.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/desktop/GlContextAttributes.h"

namespace Engine {
namespace {

// SDL falls back to drivers that show nothing when it finds no display; that is only wanted when asked for.
bool IsInvisibleDriver(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool AskedForDriver(const char* driver) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!asked) asked = std::getenv("SDL_VIDEODRIVER");
  // The setting may be a comma-separated list of drivers, so the name is searched for inside it.
  return asked && driver && std::strstr(asked, driver) != nullptr;
}

glm::ivec2 FitToDisplay(glm::ivec2 size) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return size;
  // Leave room for the window's title bar and borders.
  const double room = 0.92;
  // The limit of 1.0 means the window is never enlarged. A 1080 by 2400 phone on a usable area of
  // 1920 by 1040 gets a scale of about 0.399, which gives 431 by 957.
  const double scale = std::min({1.0, room * usable.w / size.x, room * usable.h / size.y});
  return {std::max(1, static_cast<int>(std::lround(size.x * scale))),
          std::max(1, static_cast<int>(std::lround(size.y * scale)))};
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 phoneSize) : _phoneSize(phoneSize) {
  // Checked before anything is opened, and FitToDisplay relies on it because it divides by both
  // sizes.
  if (phoneSize.x <= 0 || phoneSize.y <= 0) throw std::invalid_argument("the screen size must be positive");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("no display: ") + SDL_GetError());
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (IsInvisibleDriver(driver) && !AskedForDriver(driver)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no display: set DISPLAY or WAYLAND_DISPLAY to a running display server");
  }

  // SDL reads the context attributes when it creates the window and context, so they have to be
  // set before both.
  AskForGameContext();

  const glm::ivec2 size = FitToDisplay(phoneSize);
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_window) {
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: " + reason);
  }
  _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    // The message is copied before the cleanup, whose SDL calls could replace it. The cleanup is
    // done by hand because a destructor does not run when its constructor throws.
    const std::string reason = SDL_GetError();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no OpenGL ES 3.0: " + reason);
  }
  // Frames are paced by the caller, not by the display.
  SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
  // The context goes before the window it was made for, in reverse order of creation.
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size{0, 0};
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::WindowSizeInPoints() const {
  glm::ivec2 size{0, 0};
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

Letterbox Window::PhoneArea() const { return Letterbox::Fit(_phoneSize, DrawableSize()); }

Vector2 Window::WindowToPhone(Vector2 windowPoint) const {
  const glm::ivec2 points = WindowSizeInPoints(), pixels = DrawableSize();
  if (points.x <= 0 || points.y <= 0) return {0, 0};
  // Flips y and scales points to pixels. In a window 800 points and 1600 pixels high, a y of 200
  // becomes (800 - 200) * 1600 / 800 = 1200 from the bottom.
  const Vector2 pixel{windowPoint.x * pixels.x / points.x, (points.y - windowPoint.y) * pixels.y / points.y};
  return PhoneArea().ToPhone(pixel);
}

// Reverses WindowToPhone step by step. Here the division is by the pixel size, so that is what
// gets checked.
Vector2 Window::PhoneToWindow(Vector2 phonePixel) const {
  const glm::ivec2 points = WindowSizeInPoints(), pixels = DrawableSize();
  if (pixels.x <= 0 || pixels.y <= 0) return {0, 0};
  const Vector2 pixel = PhoneArea().ToWindow(phonePixel);
  return {pixel.x * points.x / pixels.x, points.y - pixel.y * points.y / pixels.y};
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(_window); }

unsigned long Window::NativeId() const {
  SDL_SysWMinfo info;
  // SDL requires the version to be filled in before the call. The result is 0 when the window does
  // not belong to X11.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(_window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return static_cast<unsigned long>(info.info.x11.window);
}

}  // namespace Engine
