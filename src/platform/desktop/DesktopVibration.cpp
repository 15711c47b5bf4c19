/*
 * Rumbles the connected game controllers through SDL, with one strength for both motors.
 */
#include "platform/desktop/DesktopVibration.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

void DesktopVibration::Vibrate(int milliseconds, float amplitude) {
  if (milliseconds <= 0) return;
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  // Clamped before the conversion, since an amplitude outside 0 to 1 would not fit 16 bits; 0.5
  // gives 32767.
  const auto strength = static_cast<Uint16>(std::clamp(amplitude, 0.0f, 1.0f) * 0xFFFF);
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (!SDL_IsGameController(index)) continue;
    if (SDL_GameController* controller = SDL_GameControllerOpen(index))
      SDL_GameControllerRumble(controller, strength, strength, static_cast<Uint32>(milliseconds));
  }
}

}  // namespace Engine
