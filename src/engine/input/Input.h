#pragma once
// Touches with phases, keys and typed text, made from the device's RawInputQueue in the Input stage of each frame.
// A finger makes at most one phase change a frame: a press and a release that arrive together become Began in one
// frame and Ended in a later one. A release also waits until a physics step of a later frame has run, so whatever
// followed the finger (a dragged item and its collider) reaches its last position before the finger lifts.
#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/input/RawInput.h"
#include "engine/input/Touch.h"

namespace Engine {

class Input {
 public:
  /// Registers with the current application's frame; use Current() instead of making one.
  Input();
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  /// The running application's input, made on first use.
  static Input& Current();

  const std::vector<Touch>& Touches() const { return _touches; }
  int TouchCount() const { return static_cast<int>(_touches.size()); }
  const Touch& GetTouch(int index) const { return _touches.at(index); }
  /// The touch of this finger this frame, or nullptr.
  const Touch* FindTouch(int fingerId) const;
  /// Where finger 0 was last seen, pressed or not.
  Vector2 PointerPosition() const { return _pointerPosition; }

  /// Off (the default): only finger 0 makes touches.
  void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

  bool GetKeyDown(Key key) const { return Slot(key).down; }
  bool GetKey(Key key) const { return Slot(key).held; }
  bool GetKeyUp(Key key) const { return Slot(key).up; }
  /// UTF-8 typed this frame.
  const std::string& TypedText() const { return _typed; }

 private:
  struct Finger {
    std::deque<RawPointerEvent> pending;
    bool down = false;
    Vector2 position{0, 0};
    std::int64_t movedFrame = -1;  // the frame whose Input stage last moved or pressed it
    bool physicsSawPosition = true;
  };
  struct KeyState {
    bool down = false, held = false, up = false;
  };
  void Drain();
  void Update();
  void AfterPhysicsStep();
  void UpdateFinger(int id, Finger& finger);
  const KeyState& Slot(Key key) const { return _keys[static_cast<int>(key)]; }

  std::map<int, Finger> _fingers;
  std::vector<Touch> _touches;
  std::deque<RawKeyEvent> _pendingKeys;
  std::array<KeyState, 9> _keys{};
  std::string _typed;
  Vector2 _pointerPosition{0, 0};
  bool _multiTouch = false;
  int _inputStage = 0, _physicsStage = 0;
};

}  // namespace Engine
