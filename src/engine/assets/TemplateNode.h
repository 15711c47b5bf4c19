#pragma once
// One object of a loaded template, checked against the registry when the file was read. Field values stay JSON until
// instantiation, where references to the new instance's own objects can be resolved.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/JsonView.h"
#include "engine/assets/TypeInfo.h"
#include "engine/core/Math.h"

namespace Engine {

class Template;

struct TemplateComponent {
  const TypeInfo* type = nullptr;
  std::optional<bool> enabled;
  std::vector<std::pair<const FieldInfo*, JsonView>> fields;
};

struct TemplateNode {
  std::optional<std::string> name;
  std::optional<int> layer;
  std::optional<bool> active;
  std::optional<Vector3> position;
  std::optional<Quaternion> rotation;
  std::optional<Vector3> scale;
  std::shared_ptr<const Template> include;  // built first; this node's values then override and add to it
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
};

}  // namespace Engine
