#pragma once
// What a device reports, before the engine turns it into touches with phases. Positions are phone-screen pixels
// from the bottom left. The engine spreads a press and a release that arrive in one frame over two frames.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class RawPointerKind { Down, Move, Up, Cancel };

struct RawPointerEvent {
  int finger = 0;  // the left mouse button is finger 0
  RawPointerKind kind = RawPointerKind::Move;
  Vector2 position{0, 0};
};

enum class Key { Back, Space, Return, Backspace, Left, Right, Home, End, Delete };

struct RawKeyEvent {
  Key key;
  bool down = true;
};

/// The queue a device fills between frames; the input module drains it at the start of each frame.
struct RawInputQueue {
  std::vector<RawPointerEvent> pointers;
  std::vector<RawKeyEvent> keys;
  std::string text;  // UTF-8 typed since the last frame
  bool focusLost = false;
};

/// Mouse-wheel turns since the last frame, in notches (x to the right, y away from the player), and where the pointer
/// was. Kept apart from the queue above because the UI's event system takes it, in the Pointer stage, after the
/// touch input has drained that queue.
struct RawWheelQueue {
  Vector2 delta{0, 0};
  Vector2 position{0, 0};
};

}  // namespace Engine
