#pragma once
// The named layers of one application: name -> number 0..31. It starts with the engine's two and the game's six;
// the game may add more.
#include <array>
#include <string>

namespace Engine {

class LayerTable {
 public:
  static constexpr int Default = 0;
  static constexpr int UI = 5;

  LayerTable();
  /// The running application's table.
  static LayerTable& Current();

  /// The layer's number, or -1 for an unknown name.
  int NameToLayer(const std::string& name) const;
  /// The layer's name, empty when it has none.
  const std::string& LayerToName(int layer) const;
  /// Names a layer; throws std::out_of_range outside 0..31.
  void SetName(int layer, std::string name);

 private:
  std::array<std::string, 32> _names;
};

}  // namespace Engine
