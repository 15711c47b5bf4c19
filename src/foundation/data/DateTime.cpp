#include "foundation/data/DateTime.h"

#include <chrono>
#include <ctime>

namespace Kestrine::Common::Modules::Data {

namespace {
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t TicksMask = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t TicksCeiling = std::int64_t{1} << 62;
/// A local time near year 1 east of universal time packs an instant before year 1, wrapped below the ceiling; one
/// near the end of year 9999 west of it packs an instant just past that year. No zone is a day away from universal
/// time, so only a packed instant within a day of the ceiling is a wrapped one.
constexpr std::int64_t WrappedFloor = TicksCeiling - 24 * 3600 * TicksPerSecond;

/// The zone's offset at a local time: the offset at the universal instant the local time would be under the offset
/// taken at it as if it were universal. The second look settles the hours next to a change of offset.
std::int64_t OffsetAtLocal(std::int64_t localTicks) {
  return DateTime::LocalOffsetTicks(localTicks - DateTime::LocalOffsetTicks(localTicks));
}
}  // namespace

std::int64_t DateTime::LocalOffsetTicks(std::int64_t utcTicks) {
  std::int64_t sinceEpoch = utcTicks - UnixEpochTicks;
  // Whole seconds rounded down, so that an instant before 1970 lies in the second it belongs to.
  std::int64_t wholeSeconds = sinceEpoch / TicksPerSecond - (sinceEpoch % TicksPerSecond < 0 ? 1 : 0);
  auto seconds = static_cast<std::time_t>(wholeSeconds);
  std::tm local{};
  localtime_r(&seconds, &local);
  return static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

DateTime DateTime::UtcNow() {
  auto since =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
  return {UnixEpochTicks + since.count() / 100, DateTimeKind::Utc};
}

DateTime DateTime::Now() {
  auto utc = UtcNow();
  return {utc.Ticks + LocalOffsetTicks(utc.Ticks), DateTimeKind::Local};
}

std::int64_t DateTime::ToBinary() const {
  if (Kind != DateTimeKind::Local) return Ticks | (static_cast<std::int64_t>(Kind) << 62);
  std::int64_t utc = Ticks - OffsetAtLocal(Ticks);
  if (utc < 0) utc += TicksCeiling;
  return utc | (std::int64_t{2} << 62);
}

DateTime DateTime::FromBinary(std::int64_t packed) {
  auto kind = static_cast<DateTimeKind>((static_cast<std::uint64_t>(packed) >> 62) & 3);
  std::int64_t ticks = packed & TicksMask;
  if (kind != DateTimeKind::Local) return {ticks, kind};
  if (ticks >= WrappedFloor) ticks -= TicksCeiling;
  return {ticks + LocalOffsetTicks(ticks), DateTimeKind::Local};
}

}  // namespace Kestrine::Common::Modules::Data
