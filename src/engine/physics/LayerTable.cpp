/*
 * Holds the names of an application's 32 layers and builds LayerMasks from them. Lookup by name is
 * a linear scan, and FromNames turns each number found into one bit.
 */
#include "engine/physics/LayerTable.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/physics/LayerMask.h"

namespace Engine {

LayerTable::LayerTable() {
  _names[Default] = "Default";
  _names[UI] = "UI";
  // The game's layers take 8 to 13 in list order, Button first and Action last.
  int next = 8;
  for (const char* name : {"Button", "Deactivate", "Activate", "BlockRaycast", "PickedItem", "Action"})
    _names[next++] = name;
}

LayerTable& LayerTable::Current() { return Application::Current().Static<LayerTable>(); }

// Unnamed layers hold an empty string, so an empty name gives -1 instead of matching the first of
// them. If two layers share a name, the lower number wins.
int LayerTable::NameToLayer(const std::string& name) const {
  for (int layer = 0; layer < 32; ++layer)
    if (!name.empty() && _names[layer] == name) return layer;
  return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
  static const std::string none;
  return layer >= 0 && layer < 32 ? _names[layer] : none;
}

void LayerTable::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= 32) throw std::out_of_range("layer " + std::to_string(layer) + " is not in 0..31");
  _names[layer] = std::move(name);
}

LayerMask LayerMask::FromNames(std::initializer_list<std::string> names) {
  auto& table = LayerTable::Current();
  LayerMask mask;
  for (auto& name : names) {
    int layer = table.NameToLayer(name);
    if (layer < 0) throw std::invalid_argument("no layer named \"" + name + "\"");
    // "UI" and "Button" together give 1 << 5 | 1 << 8 = 288.
    mask.bits |= 1u << layer;
  }
  return mask;
}

}  // namespace Engine
