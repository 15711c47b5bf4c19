#pragma once
// The waits of the frame loop: the next frame, the end of this frame, the next physics step, and timers on three
// clocks. Callbacks run in the order they were scheduled; a callback scheduled while the queue runs waits for the
// next turn.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

enum class TimeKind {
  Game,      // scaled, paused with the game; capped per frame
  Unscaled,  // frame time without the time scale
  Wall,      // the device's real clock
};

class Scheduler {
 public:
  /// Cancels a scheduled callback when disposed or dropped with `Cancel`.
  class Handle {
   public:
    Handle() = default;
    explicit Handle(std::shared_ptr<bool> canceled) : _canceled(std::move(canceled)) {}
    void Cancel() const {
      if (_canceled) *_canceled = true;
    }
    bool Valid() const { return _canceled != nullptr; }

   private:
    std::shared_ptr<bool> _canceled;
  };

  enum class Moment { NextFrame, EndOfFrame, PhysicsStep };

  Handle At(Moment moment, std::function<void()> callback);
  Handle After(TimeKind clock, double seconds, std::function<void()> callback);

  /// Called by the frame loop with the clocks' current readings.
  void RunFrame(double gameTime, double unscaledTime, double wallTime);
  void RunEndOfFrame();
  void RunPhysicsStep();
  void SetClocks(double gameTime, double unscaledTime, double wallTime);
  double Now(TimeKind clock) const { return _now[static_cast<int>(clock)]; }
  /// Drops every callback; used when the application shuts down.
  void Clear();
  /// Waits, delayed calls and timers not yet run or canceled; for leak checks.
  std::size_t PendingCount() const;

 private:
  struct Entry {
    double due;
    std::uint64_t order;
    std::function<void()> callback;
    std::shared_ptr<bool> canceled;
  };
  static void RunQueue(std::vector<Entry>& queue);
  void RunTimers(int clock);

  std::uint64_t _order = 0;
  double _now[3] = {0, 0, 0};
  std::vector<Entry> _moments[3];
  std::vector<Entry> _timers[3];
};

}  // namespace Engine
