#pragma once
// A point in time as ticks (100 ns) since the start of year 1, with its kind. Its packed 64-bit form keeps the ticks
// in the low 62 bits and the kind in the top 2; a local value is packed as the same instant in universal time.
#include <cstdint>

namespace Kestrine::Common::Modules::Data {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
  std::int64_t Ticks = 0;
  DateTimeKind Kind = DateTimeKind::Unspecified;

  static DateTime UtcNow();
  static DateTime Now();
  std::int64_t ToBinary() const;
  static DateTime FromBinary(std::int64_t packed);
  /// Offset of the device's time zone at a universal instant, in ticks.
  static std::int64_t LocalOffsetTicks(std::int64_t utcTicks);
  bool operator==(const DateTime&) const = default;
};

}  // namespace Kestrine::Common::Modules::Data
