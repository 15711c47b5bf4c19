/*
 * Keeps, per runtime class, the list of hook names handed to Add, in one map held by the
 * application, and gives out copies of those lists on lookup.
 */
#include "ecs/infos/InfoSystemClasses.h"

#include <map>

#include "engine/core/Application.h"

namespace Kestrine::Common::InfoSystems {

namespace {
struct Table {
  std::map<std::type_index, std::vector<std::string>> classes;
};
Table& TheTable() { return Engine::Application::Current().Static<Table>(); }
}  // namespace

// A second Add for the same class replaces its earlier list.
void InfoSystemClasses::Add(std::type_index type, std::vector<std::string> declaredHooks) {
  TheTable().classes.insert_or_assign(type, std::move(declaredHooks));
}

std::vector<std::string> InfoSystemClasses::DeclaredHooks(std::type_index type) {
  auto& classes = TheTable().classes;
  auto found = classes.find(type);
  return found == classes.end() ? std::vector<std::string>{} : found->second;
}

}  // namespace Kestrine::Common::InfoSystems
