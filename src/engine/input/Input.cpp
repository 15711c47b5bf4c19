/*
 * Turns queued raw events into per-frame touches, key edges and typed text. In the Input stage
 * Update drains the RawInputQueue into per-finger and key queues, then takes from them only as
 * much as one frame may show; the rest waits. AfterPhysicsStep, run at the physics stage, sets the
 * flag that lets UpdateFinger release a finger.
 */
#include "engine/input/Input.h"

#include "engine/core/Application.h"

namespace Engine {

Input::Input() {
  auto& app = Application::Current();
  // Both callbacks capture this, so the destructor removes them.
  _inputStage = app.OnStage(FrameStage::Input, [this] { Update(); });
  _physicsStage = app.OnStage(FrameStage::PhysicsStep, [this] { AfterPhysicsStep(); });
}

Input::~Input() {
  // The application may already be gone, and its stages with it.
  if (!Application::Exists()) return;
  Application::Current().RemoveStage(_inputStage);
  Application::Current().RemoveStage(_physicsStage);
}

Input& Input::Current() { return Application::Current().Static<Input>(); }

// The pointer leads into _touches, which the next Update clears.
const Touch* Input::FindTouch(int fingerId) const {
  for (auto& touch : _touches)
    if (touch.fingerId == fingerId) return &touch;
  return nullptr;
}

void Input::Drain() {
  auto& raw = Application::Current().Static<RawInputQueue>();
  for (auto& event : raw.pointers) {
    if (event.finger == 0) _pointerPosition = event.position;
    if (event.finger != 0 && !_multiTouch) continue;
    _fingers[event.finger].pending.push_back(event);
  }
  for (auto& key : raw.keys) _pendingKeys.push_back(key);
  _typed = std::move(raw.text);
  // Read before the queue is reset on the next line.
  bool focusLost = raw.focusLost;
  raw = RawInputQueue{};
  if (!focusLost) return;
  // Losing focus drops the waiting events, cancels pressed fingers and releases held keys, since
  // their real releases may never arrive.
  for (auto& [id, finger] : _fingers) {
    finger.pending.clear();
    if (finger.down) finger.pending.push_back({id, RawPointerKind::Cancel, finger.position});
  }
  _pendingKeys.clear();
  for (auto& key : _keys)
    if (key.held) _pendingKeys.push_back({static_cast<Key>(&key - _keys.data()), false});
}

void Input::Update() {
  Drain();
  _touches.clear();
  for (auto& [id, finger] : _fingers) UpdateFinger(id, finger);
  // A finger that is up with nothing waiting is forgotten; its last touch is already in _touches.
  std::erase_if(_fingers, [](auto& entry) { return !entry.second.down && entry.second.pending.empty(); });

  for (auto& key : _keys) key.down = key.up = false;
  std::array<bool, 9> changed{};
  while (!_pendingKeys.empty()) {
    auto event = _pendingKeys.front();
    auto index = static_cast<int>(event.key);
    auto& key = _keys[index];
    if (event.down == key.held) {  // a repeat, or a release of a key never pressed
      _pendingKeys.pop_front();
      continue;
    }
    // One change per key a frame. If A down, A up and B down arrive together, this frame shows A
    // down and the next A up and B down.
    if (changed[index]) break;  // keeps the order of later events too
    changed[index] = true;
    key.held = event.down;
    (event.down ? key.down : key.up) = true;
    _pendingKeys.pop_front();
  }
}

// Consumes events up to the first phase change and adds at most one touch.
void Input::UpdateFinger(int id, Finger& finger) {
  const Vector2 before = finger.position;
  const bool wasDown = finger.down;
  bool changed = false, moved = false;
  TouchPhase phase = TouchPhase::Stationary;
  while (!finger.pending.empty() && !changed) {
    auto& event = finger.pending.front();
    switch (event.kind) {
      case RawPointerKind::Move:
        if (finger.down) {
          moved = moved || event.position != finger.position;
          finger.position = event.position;
        }
        finger.pending.pop_front();
        break;
      case RawPointerKind::Down:
        if (finger.down) {  // a second press of a held finger only moves it
          // Left in the queue, so the next turn of the loop handles it as a move.
          event.kind = RawPointerKind::Move;
          break;
        }
        finger.down = true;
        finger.position = event.position;
        phase = TouchPhase::Began;
        changed = true;
        finger.pending.pop_front();
        break;
      case RawPointerKind::Up:
        if (!finger.down) {
          finger.pending.pop_front();
          break;
        }
        if (event.position != finger.position) {  // the lift point is a move first
          moved = true;
          finger.position = event.position;
        }
        // The release stays queued while the finger moved this frame or physics has not yet seen
        // its position; until then the touch is Moved or Stationary.
        if (moved || !finger.physicsSawPosition) goto done;
        phase = TouchPhase::Ended;
        changed = true;
        finger.pending.pop_front();
        break;
      case RawPointerKind::Cancel:
        finger.pending.pop_front();
        if (!finger.down) break;
        phase = TouchPhase::Canceled;
        changed = true;
        break;
    }
  }
done:
  // A finger that is not pressed makes no touch.
  if (!changed && !finger.down) return;
  if (!changed && moved) phase = TouchPhase::Moved;
  if (phase == TouchPhase::Began || moved) {
    finger.movedFrame = Application::Current().GetTime().FrameCount();
    finger.physicsSawPosition = false;
  }
  if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) finger.down = false;
  // A new press has no delta, as its earlier position belongs to no touch.
  _touches.push_back({id, finger.position, wasDown ? finger.position - before : Vector2{0, 0}, phase});
}

void Input::AfterPhysicsStep() {
  auto frame = Application::Current().GetTime().FrameCount();
  // A step in the same frame as the move does not count; only a later frame's does.
  for (auto& [id, finger] : _fingers)
    if (frame > finger.movedFrame) finger.physicsSawPosition = true;
}

}  // namespace Engine
