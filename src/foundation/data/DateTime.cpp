#include "foundation/data/DateTime.h"

#include <chrono>
#include <ctime>

namespace Kestrine::Common::Modules::Data {

namespace {
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t TicksMask = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t TicksCeiling = std::int64_t{1} << 62;
}  // namespace

std::int64_t DateTime::LocalOffsetTicks(std::int64_t utcTicks) {
  std::time_t seconds = static_cast<std::time_t>((utcTicks - UnixEpochTicks) / TicksPerSecond);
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
  // The offset at the local time, taken as if it were universal; exact except around a zone change.
  std::int64_t utc = Ticks - LocalOffsetTicks(Ticks);
  if (utc < 0) utc += TicksCeiling;
  return utc | (std::int64_t{2} << 62);
}

DateTime DateTime::FromBinary(std::int64_t packed) {
  auto kind = static_cast<DateTimeKind>((static_cast<std::uint64_t>(packed) >> 62) & 3);
  std::int64_t ticks = packed & TicksMask;
  if (kind != DateTimeKind::Local) return {ticks, kind};
  return {ticks + LocalOffsetTicks(ticks), DateTimeKind::Local};
}

}  // namespace Kestrine::Common::Modules::Data
