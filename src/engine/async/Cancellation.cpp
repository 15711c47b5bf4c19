/*
 * Tokens and their source share one state; canceling sets its flag once and runs the registered
 * callbacks in order of id.
 */
#include "engine/async/Cancellation.h"

#include "engine/async/Wait.h"

namespace Engine {

int CancellationToken::Register(std::function<void()> callback) const {
  if (!_state) return 0;
  if (_state->canceled) {
    callback();
    return 0;
  }
  int id = _state->nextId++;
  _state->callbacks.emplace(id, std::move(callback));
  return id;
}

void CancellationToken::Unregister(int id) const {
  if (_state) _state->callbacks.erase(id);
}

void CancellationTokenSource::Cancel() { CancelState(_state); }

void CancellationTokenSource::CancelState(const std::shared_ptr<CancellationToken::State>& state) {
  if (state->canceled) return;
  state->canceled = true;
  // Moved out first, so a callback that registers or unregisters does not change the map being
  // walked.
  auto callbacks = std::move(state->callbacks);
  state->callbacks.clear();
  for (auto& [id, callback] : callbacks) callback();
}

void CancellationTokenSource::CancelAfter(double seconds, TimeKind clock) {
  // The weak pointer keeps a pending timer from prolonging the state's life.
  CurrentScheduler().After(clock, seconds, [weak = std::weak_ptr<CancellationToken::State>(_state)] {
    if (auto state = weak.lock()) CancellationTokenSource::CancelState(state);
  });
}

}  // namespace Engine
