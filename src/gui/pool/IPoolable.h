#pragma once

namespace Zelmora::Gui::GuiPool {

/// A component of a pooled copy that wants to know when its copy is handed out or taken back.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void OnSpawn() = 0;
  virtual void OnUnspawn() = 0;
};

}  // namespace Zelmora::Gui::GuiPool
