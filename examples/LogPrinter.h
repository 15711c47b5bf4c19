#pragma once
// Prints the lines of the engine log on stdout, frame by frame, each with the game time at which it was written.
// Lines repeated within a frame are folded into one with a count, and frames whose lines equal the frame before into
// one line that says how many followed. Anything but an information line is marked.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Examples {

class LogPrinter {
 public:
  LogPrinter() {
    _listener = Engine::Logger::AddListener([this](const Engine::LogMessage& message) {
      if (!_listening) return;
      double now = Engine::Application::Exists() ? Engine::Application::Current().GetTime().GameTime() : 0;
      _frame.push_back(
          {now, message.type == Engine::LogType::Log ? message.text : "(not information) " + message.text});
    });
  }
  ~LogPrinter() { Engine::Logger::RemoveListener(_listener); }
  LogPrinter(const LogPrinter&) = delete;
  LogPrinter& operator=(const LogPrinter&) = delete;

  /// Starts the log of one example.
  void Title(const std::string& title) {
    EndFrame();
    _last.clear();
    _listening = true;
    std::printf("\n=== %s ===\n", title.c_str());
  }
  /// Ends it; what the application writes as it shuts down is not part of the example.
  void Done() {
    EndFrame();
    PrintRepeats();
    _listening = false;
  }
  /// Closes the lines of the frame that has just run.
  void EndFrame() {
    auto folded = Folded(std::exchange(_frame, {}));
    if (folded.empty()) return;
    if (folded == _last) {
      ++_repeats;
      return;
    }
    PrintRepeats();
    for (auto& line : folded) std::printf("%6.2f s  %s\n", line.time, line.text.c_str());
    _last = std::move(folded);
  }

 private:
  struct Line {
    double time;
    std::string text;
    /// Frames repeat when their texts do, whatever the time.
    bool operator==(const Line& other) const { return text == other.text; }
  };
  static std::vector<Line> Folded(const std::vector<Line>& lines) {
    std::vector<Line> folded;
    for (std::size_t i = 0; i < lines.size();) {
      std::size_t same = i;
      while (same < lines.size() && lines[same] == lines[i]) ++same;
      auto count = same - i;
      folded.push_back(
          {lines[i].time, count > 1 ? lines[i].text + "  (x" + std::to_string(count) + ")" : lines[i].text});
      i = same;
    }
    return folded;
  }
  void PrintRepeats() {
    if (_repeats > 0) std::printf("          ... the same in each of the next %d frames\n", _repeats);
    _repeats = 0;
  }

  int _listener = 0;
  std::vector<Line> _frame, _last;
  int _repeats = 0;
  bool _listening = false;
};

}  // namespace Examples
