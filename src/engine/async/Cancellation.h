#pragma once
// Cooperative cancellation: a source cancels, its tokens tell, and waits that take a token end with
// OperationCanceledError.
#include <functional>
#include <map>
#include <memory>

#include "engine/async/Task.h"

namespace Engine {

enum class TimeKind;

class CancellationToken {
 public:
  struct State {
    bool canceled = false;
    int nextId = 1;
    std::map<int, std::function<void()>> callbacks;
  };
  CancellationToken() = default;
  explicit CancellationToken(std::shared_ptr<State> state) : _state(std::move(state)) {}

  bool IsCancellationRequested() const { return _state && _state->canceled; }
  bool CanBeCanceled() const { return _state != nullptr; }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledError();
  }
  /// Runs `callback` on cancellation, at once if already canceled. The result unregisters it.
  int Register(std::function<void()> callback) const;
  void Unregister(int id) const;

 private:
  std::shared_ptr<State> _state;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : _state(std::make_shared<CancellationToken::State>()) {}
  CancellationToken Token() const { return CancellationToken(_state); }
  bool IsCancellationRequested() const { return _state->canceled; }
  void Cancel();
  /// Cancels after `seconds` on the given clock, unless canceled before.
  void CancelAfter(double seconds, TimeKind clock);

 private:
  static void CancelState(const std::shared_ptr<CancellationToken::State>& state);
  std::shared_ptr<CancellationToken::State> _state;
};

}  // namespace Engine
