#pragma once
// The behaviours that one of the application's walks visits, in the order they joined. Each behaviour keeps its place
// in every list, so leaving costs nothing: it leaves a hole, and the holes are closed once no walk is under way.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Behaviour;

enum class BehaviourWalk : std::uint8_t { All, PhysicsStep, Frame, LateFrame, DueCalls };
inline constexpr std::size_t BehaviourWalkCount = 5;

class BehaviourList {
 public:
  explicit BehaviourList(BehaviourWalk walk) : _walk(walk) {}
  BehaviourList(const BehaviourList&) = delete;
  BehaviourList& operator=(const BehaviourList&) = delete;

  void Add(Behaviour& behaviour);
  void Remove(Behaviour& behaviour);
  bool Contains(const Behaviour& behaviour) const;

  /// Visits the behaviours that were in the list when the walk began and are still in it.
  template <class Visit>
  void Walk(Visit visit) {
    ++_walks;
    const std::size_t count = _items.size();
    for (std::size_t i = 0; i < count; ++i)
      if (auto* behaviour = _items[i]) visit(*behaviour);
    --_walks;
  }
  /// Closes the holes; does nothing during a walk.
  void Compact();

 private:
  static std::size_t& PlaceOf(const Behaviour& behaviour, BehaviourWalk walk);

  BehaviourWalk _walk;
  std::vector<Behaviour*> _items;
  std::size_t _holes = 0;
  int _walks = 0;
};

/// A behaviour's place in each list, or none.
struct BehaviourPlaces {
  static constexpr std::size_t None = static_cast<std::size_t>(-1);
  std::array<std::size_t, BehaviourWalkCount> at{None, None, None, None, None};
};

}  // namespace Engine
