/*
 * Passes an address to SDL's opener and turns a failure into a logged warning and false.
 */
#include "platform/desktop/DesktopUrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace Engine {

bool DesktopUrlOpener::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Logger::Warning("cannot open " + url + ": " + SDL_GetError());
  return false;
}

}  // namespace Engine
