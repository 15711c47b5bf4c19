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
  virtual void Event(const Fields& fields) = 0;
};

}  // namespace Engine
