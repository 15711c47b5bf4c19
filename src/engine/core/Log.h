#pragma once
// The engine log: five kinds of message, an optional scene object as context, listeners that see every message
// (the start-up capture hooks in here), and a switch that silences the output but not the listeners' view of
// errors. Messages go to stderr when the log is on.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogMessage {
  LogType type;
  std::string text;
  std::string stackTrace;  // filled for errors and exceptions
  const SceneObject* context = nullptr;
};

class Logger {
 public:
  using Listener = std::function<void(const LogMessage&)>;

  static void Write(LogType type, std::string text, const SceneObject* context = nullptr);
  static void Info(std::string text, const SceneObject* context = nullptr) {
    Write(LogType::Log, std::move(text), context);
  }
  static void Warning(std::string text, const SceneObject* context = nullptr) {
    Write(LogType::Warning, std::move(text), context);
  }
  static void Error(std::string text, const SceneObject* context = nullptr) {
    Write(LogType::Error, std::move(text), context);
  }
  static void Exception(const std::exception& error, const SceneObject* context = nullptr);
  /// Logs whatever is being thrown; for catch (...) blocks around hooks and tasks.
  static void CurrentException(const char* where);

  /// Adds a listener for every message; the result removes it.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  /// Whether messages are printed. Listeners hear every message either way.
  static void SetEnabled(bool enabled);
  static bool Enabled();

  /// Every message so far, kept for tests only when recording is on.
  static void SetRecording(bool recording);
  static const std::vector<LogMessage>& Recorded();
  static void ClearRecorded();
};

/// A call stack as return addresses: cheap to take. Naming the frames reads the programs' debug information, which
/// costs time and memory the first time, so it waits until the text is wanted.
class StackTrace {
 public:
  /// The current call stack, leaving out the innermost `skipFrames` frames (1: this function's own).
  static StackTrace Capture(int skipFrames = 1);
  /// One frame a line, innermost first.
  std::string Text() const;

 private:
  std::vector<std::uintptr_t> _addresses;
  int _skip = 0;
};

/// The current call stack as text, one frame a line, innermost first.
std::string StackTraceText(int skipFrames = 1);

}  // namespace Engine
