#pragma once
// The six gameplay layers. Puzzle objects change role at run time by changing layer.
namespace Zelmora::Tarnwick::Scripts::Helpers {

class Layers {
 public:
  static constexpr const char* LayerButton = "Button";
  static constexpr const char* LayerDeactivate = "Deactivate";
  static constexpr const char* LayerActivate = "Activate";
  static constexpr const char* LayerBlockRaycast = "BlockRaycast";
  static constexpr const char* LayerPickedItem = "PickedItem";
  static constexpr const char* LayerAction = "Action";

  /// The engine's layer numbers for the names above, looked up once per application.
  static int Button();
  static int Deactivate();
  static int Activate();
  static int BlockRaycast();
  static int PickedItem();
  static int Action();
};

}  // namespace Zelmora::Tarnwick::Scripts::Helpers
