#pragma once
// The desktop window: SDL with an OpenGL ES 3.0 context. It shows a phone screen of fixed pixel size; when the
// window has another shape the phone's picture is letterboxed in it.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Math.h"
#include "platform/desktop/Letterbox.h"

struct SDL_Window;

namespace Engine {

class Window {
 public:
  /// Opens a resizable window of `phoneSize`, shrunk to fit the display with the same aspect ratio when it is larger.
  /// Throws std::runtime_error with a one-line reason when there is no display or no OpenGL ES 3.0.
  Window(const std::string& title, glm::ivec2 phoneSize);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  glm::ivec2 PhoneSize() const { return _phoneSize; }
  /// The framebuffer's size in pixels, which may differ from the window's size in points on a dense display.
  glm::ivec2 DrawableSize() const;
  /// Where the phone's picture lies in the framebuffer, as it is now.
  Letterbox PhoneArea() const;

  /// SDL's window coordinates (points, top-left origin, as mouse events give them) to phone pixels (bottom-left
  /// origin), and back. Points outside the picture map outside the phone's screen.
  Vector2 WindowToPhone(Vector2 windowPoint) const;
  Vector2 PhoneToWindow(Vector2 phonePixel) const;

  void SwapBuffers();
  /// The X11 window's id, 0 on another window system; tests name the window to the X tools with it.
  unsigned long NativeId() const;
  SDL_Window* Handle() const { return _window; }

 private:
  glm::ivec2 WindowSizeInPoints() const;

  glm::ivec2 _phoneSize;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace Engine
