#pragma once

namespace Zelmora::Tarnwick {

/// The developer cheat tree. The developer tools provide it as a service of the application
/// (Application::Provide<ICheatTree>); the start-up builds it once, before it opens the cheat button.
class ICheatTree {
 public:
  virtual ~ICheatTree() = default;
  virtual void Init() = 0;
};

}  // namespace Zelmora::Tarnwick
