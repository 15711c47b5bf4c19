#pragma once
// Game events for the analytics service. Fields keep their order: {"status": "complete", "level": "3"}.
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Analytics {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;
  virtual ~Analytics() = default;
  /// Starts the service; the application core does it once, as the game scene comes up.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Event(const Fields& fields) = 0;
};

}  // namespace Engine
