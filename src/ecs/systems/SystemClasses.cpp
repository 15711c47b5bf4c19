#include "ecs/systems/SystemClasses.h"

#include "engine/core/Application.h"

namespace Skarnel::Core {

namespace {
struct Table {
  std::vector<SystemClasses::Entry> entries;
};
Table& TheTable() { return Engine::Application::Current().Static<Table>(); }
}  // namespace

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

}  // namespace Skarnel::Core
