#pragma once
// Added to every pooled copy: the way back to its pool.
#include <memory>

#include "engine/core/Behaviour.h"

namespace Zelmora::Gui::GuiPool {

class Pool;

class PoolComponent final : public Engine::Behaviour {
 public:
  std::weak_ptr<Pool> OwningPool;
  /// Returns this copy to its pool; a copy whose pool is gone is destroyed.
  void Unspawn();
};

}  // namespace Zelmora::Gui::GuiPool
