#pragma once
// Adds one DrawPass per sorting canvas to the frame's draw list, after the world (order 1000). Items are in window
// pixels, drawn in hierarchy order with alpha blending; masks become the pass's clip rectangles.
namespace Engine {

class UiRenderer {
 public:
  static constexpr int DrawOrder = 1000;
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;
  static UiRenderer& Current();

 private:
  int _producer = 0;
};

}  // namespace Engine
