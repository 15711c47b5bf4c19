#pragma once
// A window of SDL with an OpenGL ES 3.0 context, asked for with the game's own attributes, and nothing else:
// the yardstick that the game's start, memory and frames are measured against.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/desktop/GlContextAttributes.h"

namespace Bench {

class PlainWindow {
 public:
  PlainWindow(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
    Engine::AskForGameContext();
    _window =
        SDL_CreateWindow("Baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    if (!_window) Fail("cannot open a window");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("no OpenGL ES 3.0");
    SDL_GL_SetSwapInterval(0);
  }
  ~PlainWindow() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
  }
  PlainWindow(const PlainWindow&) = delete;
  PlainWindow& operator=(const PlainWindow&) = delete;

  /// Empties SDL's event queue, as any window must; false once the window is closed.
  bool PollEvents() {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) open = false;
    return open;
  }
  void Swap() { SDL_GL_SwapWindow(_window); }

 private:
  static void Fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    std::exit(1);
  }

  SDL_Window* _window = nullptr;
  SDL_GLContext _context = nullptr;
};

}  // namespace Bench
