#pragma once
// Behaviour base whose log lines carry "<b>[ShortClassName]:</b> " and the behaviour's object as context.
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace Brannock::Utilities {

class MBWithLog : public Engine::Behaviour {
 protected:
  template <class M>
  void Log(const M& message) const {
    Write(Engine::LogType::Log, Text(message));
  }
  template <class M>
  void LogWarning(const M& message) const {
    Write(Engine::LogType::Warning, Text(message));
  }
  template <class M>
  void LogError(const M& message) const {
    Write(Engine::LogType::Error, Text(message));
  }

 private:
  template <class M>
  static std::string Text(const M& message) {
    if constexpr (std::is_convertible_v<const M&, std::string_view>)
      return std::string(std::string_view(message));
    else
      return fmt::format("{}", message);
  }
  void Write(Engine::LogType type, const std::string& message) const;
};

}  // namespace Brannock::Utilities
