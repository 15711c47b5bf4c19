#pragma once
// A screen's template field that the screen cannot do without: it names a template, and the template's root carries
// the component the screen makes copies for. A field that breaks this is an error naming the field and the file, so
// that a broken asset never reaches a copy without its component.
#include <stdexcept>
#include <string>
#include <typeindex>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"

namespace Zelmora::Tarnwick::Gui {

namespace RequiredTemplateDetail {

inline bool RootCarries(const Engine::TemplateNode& node, const Engine::TypeInfo& wanted,
                        const Engine::TypeRegistry& registry) {
  for (auto& component : node.components)
    for (auto* type = component.type; type; type = registry.BaseOf(*type))
      if (type == &wanted) return true;
  return node.include && RootCarries(node.include->Root(), wanted, registry);
}

}  // namespace RequiredTemplateDetail

/// The template that `field` names; `place` names the field for the error ("CollectionScreen.itemTemplate").
inline const Engine::Template& RequiredTemplate(const Engine::AssetReference<Engine::Template>& field,
                                                const std::string& place) {
  if (!field) throw std::runtime_error(place + " names no template");
  return *field;
}

/// The same, for a template whose copies must carry a `T` on their root.
template <class T>
const Engine::Template& RequiredTemplate(const Engine::AssetReference<Engine::Template>& field,
                                         const std::string& place) {
  auto& found = RequiredTemplate(field, place);
  auto& registry = Engine::AssetDatabase::Current().Registry();
  auto* wanted = registry.Find(typeid(T));
  if (!wanted || !RequiredTemplateDetail::RootCarries(found.Root(), *wanted, registry))
    throw std::runtime_error(found.File() + ": the root object has no " + (wanted ? wanted->shortName : "component") +
                             ", which " + place + " needs");
  return found;
}

}  // namespace Zelmora::Tarnwick::Gui
