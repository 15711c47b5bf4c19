#pragma once
#include "engine/assets/ArtReference.h"
#include "foundation/extensions/WeightExtension.h"

namespace Zelmora::Tarnwick::AppManagers {

/// One skin of the collection. `Id` numbers the skins over all pages in page order and indexes the stored skin states.
class CollectionItem final : public Kestrine::Common::IWeighted {
 public:
  int Id = 0;
  Engine::ArtReference Preview;
  int ItemWeight = 0;
  bool IsUnlocked = false;

  int Weight() const override { return ItemWeight; }
};

}  // namespace Zelmora::Tarnwick::AppManagers
