#pragma once
// Analytics that stay on the machine: each event is one JSON line of analytics.jsonl in the data folder, appended and
// flushed at once. A failed write is logged and the game goes on.
#include <filesystem>

#include "engine/services/Analytics.h"

namespace Engine {

class FileAnalytics final : public Analytics {
 public:
  explicit FileAnalytics(std::filesystem::path dataFolder);
  /// The file needs no start; an event before it is written all the same.
  void Initialize() override { _initialized = true; }
  bool IsInitialized() const override { return _initialized; }
  void Event(const Fields& fields) override;
  const std::filesystem::path& File() const { return _file; }

 private:
  std::filesystem::path _file;
  bool _reported = false, _initialized = false;
};

}  // namespace Engine
