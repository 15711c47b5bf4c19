#pragma once
// The log facade for code that is not an MBWithLog behaviour: every call goes straight to the engine log. Beside it,
// the start-up capture keeps the newest 100 errors and exceptions, newest first.
#include <exception>
#include <string>

#include <fmt/format.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "foundation/logging/ExtendedStack.h"

namespace Zelmora::Utils {

class ZelmoraLog : public Engine::Behaviour {
 public:
  static constexpr int c_BufferSize = 100;
  static constexpr const char* ObjectName = "ZelmoraLog [Created in runtime]";

  struct Message {
    Engine::LogType Type;
    std::string Condition;
    std::string StackTrace;
    std::string ToString() const;
    std::string ToColoredString() const;
    bool operator==(const Message&) const = default;
  };

  static void Log(const std::string& message, const Engine::SceneObject* context = nullptr) {
    Engine::Logger::Info(message, context);
  }
  static void LogWarning(const std::string& message, const Engine::SceneObject* context = nullptr) {
    Engine::Logger::Warning(message, context);
  }
  static void LogError(const std::string& message, const Engine::SceneObject* context = nullptr) {
    Engine::Logger::Error(message, context);
  }
  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogWarning(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogError(fmt::format(format, std::forward<Args>(args)...));
  }
  static void LogException(const std::exception& error) { Engine::Logger::Exception(error); }

  // --- The capture ---
  /// The engine start-up hook: the capture object, the stack, listening, the filter Error, the logger on.
  static void StartCapture();
  static bool HandlingEnabled();
  static void SetHandlingEnabled(bool enabled);
  static Engine::LogType LogFilter();
  static void SetLogFilter(Engine::LogType type);
  static bool GUIEnabled();
  static void SetGUIEnabled(bool enabled);
  static void Clear();
  static const ExtendedStack<Message>& CurrentMessages();

  void WhenDestroyed() override { SetHandlingEnabled(false); }
};

}  // namespace Zelmora::Utils
