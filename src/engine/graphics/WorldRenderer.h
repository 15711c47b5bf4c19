#pragma once
// Turns the cameras and renderers of the loaded scenes into the world's draw passes. One per application, made by the
// first camera or renderer; it adds its passes before the canvases' (order 0).
namespace Engine {

class DrawListBuilder;

class WorldRenderer {
 public:
  static constexpr int ProducerOrder = 0;
  /// Makes the application's world renderer if it has none yet.
  static void Ensure();

  WorldRenderer();
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

 private:
  DrawListBuilder* _builder;  // made before this, so it outlives it
  int _producer = 0;
};

}  // namespace Engine
