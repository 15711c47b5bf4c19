#pragma once
// Records the engine log while it lives, so a test can read what was said.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Tests {

struct LogRecording {
  LogRecording() {
    Engine::Logger::SetRecording(true);
    Engine::Logger::ClearRecorded();
  }
  ~LogRecording() { Engine::Logger::SetRecording(false); }
  LogRecording(const LogRecording&) = delete;
  LogRecording& operator=(const LogRecording&) = delete;

  /// The recorded lines of one level, in order.
  static std::vector<std::string> Lines(Engine::LogType type) {
    std::vector<std::string> lines;
    for (auto& message : Engine::Logger::Recorded())
      if (message.type == type) lines.push_back(message.text);
    return lines;
  }
  /// The errors and exceptions, in order.
  static std::vector<std::string> Errors() {
    std::vector<std::string> lines;
    for (auto& message : Engine::Logger::Recorded())
      if (message.type == Engine::LogType::Error || message.type == Engine::LogType::Exception)
        lines.push_back(message.text);
    return lines;
  }
  /// How many lines begin with `start`, at any level.
  static int CountStartingWith(const std::string& start) {
    int count = 0;
    for (auto& message : Engine::Logger::Recorded()) count += message.text.starts_with(start);
    return count;
  }
  /// Forgets what was recorded so far.
  static void ClearRecorded() { Engine::Logger::ClearRecorded(); }
};

}  // namespace Tests
