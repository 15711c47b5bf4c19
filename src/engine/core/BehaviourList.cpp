/*
 * Stores raw pointers in joining order, while each behaviour records its own index, so joining,
 * leaving and lookup need no search. Index and slot must change together.
 */
#include "engine/core/BehaviourList.h"

#include "engine/core/Behaviour.h"

namespace Engine {

std::size_t& BehaviourList::PlaceOf(const Behaviour& behaviour, BehaviourWalk walk) {
  return const_cast<Behaviour&>(behaviour)._places.at[static_cast<std::size_t>(walk)];
}

void BehaviourList::Add(Behaviour& behaviour) {
  auto& place = PlaceOf(behaviour, _walk);
  if (place != BehaviourPlaces::None) return;
  place = _items.size();
  _items.push_back(&behaviour);
}

void BehaviourList::Remove(Behaviour& behaviour) {
  auto& place = PlaceOf(behaviour, _walk);
  if (place == BehaviourPlaces::None) return;
  // Nulled, not erased, so that a walk's indexes and the other recorded places stay right.
  _items[place] = nullptr;
  place = BehaviourPlaces::None;
  ++_holes;
}

bool BehaviourList::Contains(const Behaviour& behaviour) const {
  return PlaceOf(behaviour, _walk) != BehaviourPlaces::None;
}

void BehaviourList::Compact() {
  if (_walks > 0 || _holes == 0) return;
  std::size_t kept = 0;
  for (auto* behaviour : _items) {
    if (!behaviour) continue;
    // Survivors slide down in order: from A, hole, B, the place of B goes from 2 to 1.
    PlaceOf(*behaviour, _walk) = kept;
    _items[kept++] = behaviour;
  }
  _items.resize(kept);
  _holes = 0;
}

}  // namespace Engine
