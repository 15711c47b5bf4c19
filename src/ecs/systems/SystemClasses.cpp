/*
 * Stores the system classes in one application-held vector, in the order they were added, and
 * works out a class's effective markers by following the base links from entry to entry. Lookups
 * are linear and by exact type.
 */
#include "ecs/systems/SystemClasses.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace Skarnel::Core {

namespace {
struct Table {
  std::vector<SystemClasses::Entry> entries;
};
Table& TheTable() { return Engine::Application::Current().Static<Table>(); }
}  // namespace

// Adding a listed class again replaces its entry and moves it to the end. Either way, pointers
// from Find and iterators over All may no longer hold.
void SystemClasses::Add(Entry entry) {
  auto& entries = TheTable().entries;
  std::erase_if(entries, [&](const Entry& existing) { return existing.type == entry.type; });
  entries.push_back(std::move(entry));
}

const SystemClasses::Entry* SystemClasses::Find(std::type_index type) {
  for (auto& entry : TheTable().entries)
    if (entry.type == type) return &entry;
  return nullptr;
}

const std::vector<SystemClasses::Entry>& SystemClasses::All() { return TheTable().entries; }

SystemMarkers SystemClasses::Markers(std::type_index type) {
  SystemMarkers merged;
  std::vector<std::type_index> visited;  // a base listed as its own descendant ends the walk
  for (const Entry* entry = Find(type); entry; entry = entry->base ? Find(*entry->base) : nullptr) {
    if (std::find(visited.begin(), visited.end(), entry->type) != visited.end()) break;
    visited.push_back(entry->type);
    auto append = [](auto& into, const auto& from) { into.insert(into.end(), from.begin(), from.end()); };
    auto& own = entry->markers;
    // A base's true carries down; a class cannot switch it off.
    merged.RegisterAutomatically = merged.RegisterAutomatically || own.RegisterAutomatically;
    append(merged.Tags, own.Tags);
    append(merged.RequireAnotherSystems, own.RequireAnotherSystems);
    // The nearest class with an order wins: with none of its own and 210 on its base, the result
    // is 210; with its own 190, it is 190.
    if (!merged.ExecutionOrder) merged.ExecutionOrder = own.ExecutionOrder;
    append(merged.OnEntitiesWithComponents, own.OnEntitiesWithComponents);
    append(merged.OnEntitiesWithoutComponents, own.OnEntitiesWithoutComponents);
  }
  return merged;
}

}  // namespace Skarnel::Core
