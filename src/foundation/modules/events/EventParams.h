#pragma once
// The arguments of one event of the integer-keyed bus, with a read cursor. Each listener gets its own copy, so one
// that reads with Next does not move the cursor the next listener sees.
//
//   Broadcaster::Instance().Invoke(EVENT_SCORED, EventParams::Of(10, "bonus"));
//   int points = args.Next<int>();
#include <any>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/logging/ZelmoraLog.h"

namespace Zelmora::Utils {

class EventParams {
 public:
  EventParams() = default;
  explicit EventParams(std::vector<std::any> args) : m_Args(std::move(args)) {}
  /// The arguments as given; text literals are kept as std::string.
  template <class... Args>
  static EventParams Of(Args&&... args) {
    return EventParams(std::vector<std::any>{Stored(std::forward<Args>(args))...});
  }
  static const EventParams Empty;

  /// The argument at `index`, unchecked.
  const std::any& operator[](int index) const { return m_Args[static_cast<std::size_t>(index)]; }
  explicit operator const std::vector<std::any>&() const { return m_Args; }
  auto begin() const { return m_Args.begin(); }
  auto end() const { return m_Args.end(); }

  /// The argument at the cursor when it is a T, else T's empty value; the cursor moves on either way.
  template <class T>
  T Next() {
    return ElementAt<T>(m_CurrentPosition++);
  }
  /// The argument at `index` when it is a T, else T's empty value.
  template <class T>
  T ElementAt(std::uint32_t index) const {
    if (index >= m_Args.size()) {
      ZelmoraLog::LogErrorFormat("Index is {0} but args count is {1}", index, m_Args.size());
      return T{};
    }
    if (auto* value = std::any_cast<T>(&m_Args[index])) return *value;
    return T{};
  }
  /// The first argument that is a T, else T's empty value.
  template <class T>
  T FirstOf() const {
    for (auto& arg : m_Args)
      if (auto* value = std::any_cast<T>(&arg)) return *value;
    return T{};
  }
  std::uint32_t CurrentPosition() const { return m_CurrentPosition; }

 private:
  template <class A>
  static std::any Stored(A&& arg) {
    if constexpr (std::is_convertible_v<A, const char*>)
      return std::string(arg);
    else
      return std::any(std::forward<A>(arg));
  }

  std::vector<std::any> m_Args;
  std::uint32_t m_CurrentPosition = 0;
};

inline const EventParams EventParams::Empty{};

}  // namespace Zelmora::Utils
