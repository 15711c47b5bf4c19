#pragma once
// A time span made awaitable: `co_await TimeSpanExtension::GetAwaiter(0.5s)` resumes after that much game time.
#include <chrono>

#include "engine/async/Wait.h"

namespace Foundation {
using TimeSpan = std::chrono::duration<double>;
/// The smallest span, 100 nanoseconds: awaiting it yields until the next frame's timers.
inline constexpr TimeSpan Tick{1e-7};
}  // namespace Foundation

namespace Kestrine::Common::Extensions {

class TimeSpanExtension {
 public:
  static Engine::DelayAwaiter GetAwaiter(Foundation::TimeSpan timeSpan) { return Engine::Delay(timeSpan.count()); }
};

}  // namespace Kestrine::Common::Extensions

namespace Skarnel::Extensions {
using TimeSpanExtension = Kestrine::Common::Extensions::TimeSpanExtension;
}
